#pragma once
// Modal windows stay on screen. The program's dialogs ask the window manager
// for no minimise button, but some window managers (openbox among them) give
// every dialog one whatever its Motif hints say, and minimising a modal dialog
// there hides the main window with it while the dialog still waits for its
// answer. On X11 a modal window is therefore described to the window manager
// as a toolbar first and a dialog after it: openbox gives a toolbar no
// minimise or maximise button. A modal window that gets minimised all the
// same is shown again at once, with the windows behind it.

class QCoreApplication;
class QWidget;

namespace tessik {

// Watches every window of the application from now on. A modal window is
// typed as it is first shown, when it is modal then.
void KeepModalWindowsOnScreen(QCoreApplication& application);

// Types a window that will be shown modally before it is first shown: for a
// window that is polished before it is ever modal.
void TypeAsModalWindow(QWidget& window);

// Makes the modal `window` a window of `owner`'s window, which the window
// system then keeps it above: a window opened from another than the one it
// was made for shows above the one it was opened from (and does not bring
// its first owner up over that one).
void ShowAbove(QWidget& window, QWidget& owner);

}  // namespace tessik

#pragma once
// Modal windows stay on screen. The program's dialogs ask the window manager
// for no minimise button, but some window managers (openbox among them) give
// every dialog one, and minimising a modal dialog there hides the main window
// with it while the dialog still waits for its answer. A modal window that
// gets minimised is shown again at once, with the windows behind it.

class QCoreApplication;

namespace tessik {

// Watches every window of the application from now on.
void KeepModalWindowsOnScreen(QCoreApplication& application);

}  // namespace tessik

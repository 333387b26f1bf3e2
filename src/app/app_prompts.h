#pragma once
// Everything modal that the main window asks of the user, behind one seam:
// sounds, plain message boxes, the warning confirmation, the folder browser,
// the open dialog, the reports' save dialog and opening a file with the desktop's own application. The
// program answers them with real dialogs; tests answer them from a script.

#include <QString>

#include "platform/services.h"

class QFileDialog;
class QWidget;

namespace tessik {

class TTextSaveDialog;

// The application's title: the caption of its plain message boxes, with the
// trailing blank the host's users know. The error box is captioned with the
// program's name alone (ProgramName).
inline QString ApplicationTitle() { return QStringLiteral("Tessik "); }

class AppPrompts {
 public:
  virtual ~AppPrompts() = default;

  virtual void Beep(Sound sound) = 0;
  // A plain message box with an OK button, captioned with the application's title.
  virtual void ShowMessage(const QString& text) = 0;
  // The general error box for errors that no command expects; same caption.
  virtual void ShowError(const QString& text) = 0;
  // A warning with the buttons "はい(&Y)" and "いいえ(&N)"; true for "はい".
  virtual bool ConfirmWarning(const QString& title, const QString& text) = 0;
  // The question before a save replaces a file, captioned `title`, with the
  // same buttons and "いいえ(&N)" the default; true for "はい".
  virtual bool ConfirmReplace(const QString& title, const QString& text) = 0;
  // The folder browser, opening at `startFolder` (the home folder when
  // empty): the chosen folder (native), or empty on a cancel.
  virtual QString BrowseForFolder(const QString& title, const QString& startFolder) = 0;
  // Runs a prepared open dialog: the chosen file (native), or empty on a cancel.
  virtual QString RunOpenDialog(QFileDialog& dialog) = 0;
  // Runs a prepared save dialog of the reports: true when the user chose a
  // file, which the dialog's FileName() then gives.
  virtual bool RunSaveDialog(TTextSaveDialog& dialog, QWidget* parent) = 0;
  // Opens a file with the application the desktop associates with it; a text
  // file for which there is none is shown in a window of the program's own.
  virtual void OpenWithDesktop(const QString& path) = 0;
};

}  // namespace tessik

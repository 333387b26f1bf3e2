#pragma once
// The save dialog of the reports: its file types and the default extension
// that follows the chosen type, where it opens, and the one place that runs
// it, so tests can answer it without a modal dialog.

#include <functional>
#include <string>

class QWidget;

namespace tessik {

class TTextSaveDialog;

// DefaultExt "TXT", the four file types of `filter` (CP932), AutoExtChange
// off, Preview on, and SaveDialog1TypeChange on every change of type.
void SetUpReportSaveDialog(TTextSaveDialog& dialog, const std::string& filter);

// Type 1 gives "TXT", 2 "LST", 3 "LOG", any other no default extension.
void SaveDialog1TypeChange(TTextSaveDialog& dialog);

// Runs the dialog; true when the user chose a file, which the dialog's
// FileName() then gives (a native path).
using SaveDialogRunner = std::function<bool(TTextSaveDialog& dialog, QWidget* parent)>;
bool RunReportSaveDialog(TTextSaveDialog& dialog, QWidget* parent);
// Replaces the real dialog; an empty runner brings it back.
void SetReportSaveDialogRunner(SaveDialogRunner runner);

// The folder a save dialog opens in: the folder of its last file, else the
// program's folder, or the user's documents folder when the program's folder
// cannot be written to.
std::string ReportStartFolder(const TTextSaveDialog& dialog, const std::string& programFolder);

// Sets the start folder and runs the dialog: true with the chosen file (a
// native path), false on a cancel.
bool AskReportFileName(TTextSaveDialog& dialog, const std::string& programFolder, QWidget* parent,
                       std::string& fileName);

}  // namespace tessik

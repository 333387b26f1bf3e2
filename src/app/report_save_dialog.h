#pragma once
// The save dialog of the reports: its file types and the default extension
// that follows the chosen type, where it opens, and the one place that runs
// it.

#include <string>

class QWidget;

namespace tessik {

class AppPrompts;
class TTextSaveDialog;

// DefaultExt "TXT", the four file types of `filter` (CP932), AutoExtChange
// off, Preview on with the program's fixed-pitch face in the pane, and
// SaveDialog1TypeChange on every change of type.
void SetUpReportSaveDialog(TTextSaveDialog& dialog, const std::string& filter);

// Type 1 gives "TXT", 2 "LST", 3 "LOG", 5 (the detail list's CSV type)
// "CSV", any other no default extension.
void SaveDialog1TypeChange(TTextSaveDialog& dialog);

// The folder a save dialog opens in: the folder of its last file, else the
// program's folder, or the user's documents folder when the program's folder
// cannot be written to.
std::string ReportStartFolder(const TTextSaveDialog& dialog, const std::string& programFolder);

// Sets the start folder and runs the dialog through the prompts: true with
// the chosen file (a native path), false on a cancel.
bool AskReportFileName(AppPrompts& prompts, TTextSaveDialog& dialog, const std::string& programFolder, QWidget* parent,
                       std::string& fileName);

}  // namespace tessik

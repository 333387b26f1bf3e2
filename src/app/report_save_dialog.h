#pragma once
// The save dialogs of the reports, the exports and the map's pictures: the
// reports' file types with the default extension that follows the chosen
// type, and the one place that runs a save dialog, where the program's rules
// for a save are kept.

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tessik {

class AppPrompts;
class TTextSaveDialog;

// The folders no save may go into (ProgramModel::ReadOnlyFolders), asked
// for anew at each save.
using ReadOnlyFoldersSource = std::function<std::vector<std::string>()>;

// DefaultExt "TXT", the four file types of `filter` (CP932), AutoExtChange
// off, Preview on with the program's fixed-pitch face in the pane, and
// SaveDialog1TypeChange on every change of type.
void SetUpReportSaveDialog(TTextSaveDialog& dialog, const std::string& filter);

// Type 1 gives "TXT", 2 "LST", 3 "LOG", 5 (the detail list's CSV type)
// "CSV", any other no default extension.
void SaveDialog1TypeChange(TTextSaveDialog& dialog);

// The user's documents folder (native, ending "/"), or their home folder
// when there is none.
std::string DocumentsFolder();

// Runs the dialog through the prompts. It opens in the folder of its last
// file, unless that lies in the read-only folders (then in the documents
// folder, with no name offered). It closes only on a file that may be
// written: a name in the read-only folders or one that cannot be written is
// told with the reason and the dialog stays open, and a file that is there
// is replaced only once the user answers "はい". True with the chosen file (a
// native path), false on a cancel.
bool AskReportFileName(AppPrompts& prompts, TTextSaveDialog& dialog, const std::vector<std::string>& readOnlyFolders,
                       QWidget* parent, std::string& fileName);

}  // namespace tessik

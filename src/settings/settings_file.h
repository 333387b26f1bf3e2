#pragma once
// The program's settings file "Tessik.INI": a Windows profile file in
// Shift-JIS with CR LF line ends, holding the main window's position and the
// personal log folder:
//   [POS]        TOP=<integer>  LEFT=<integer>
//   [LOGFOLDER]  PERSONAL=<folder text>

#include <cstdint>
#include <string>

namespace tessik {

struct AppSettings {
  int64_t top = 0;
  int64_t left = 0;
  std::string personal;  // the personal log folder field's text (CP932), stored as typed
};

// The settings in the file at path (native). A missing or unreadable file, a
// missing key or a value that is not an integer gives the default. Section
// and key names are found without regard to case.
AppSettings ReadSettings(const std::string& path);

// Writes the three values, keeping every other line of the file as it was
// (a zero byte is a byte like any other). A personal folder that reading
// would change (blanks at either end, quotes around it) is written in double
// quotes; a line break or zero byte in it cannot be stored and is left out or
// ends it. The file is replaced whole through a temporary file in the same
// folder, so a failed write leaves the old file as it was; a link is written
// through, and the file's mode and other names (hard links) stay. A file
// without write permission for its owner is not written. Failures throw Error
// with the text "<path> に書き込めません".
void WriteSettings(const std::string& path, const AppSettings& settings);

// "Tessik.INI" beside the executable when that folder (native, "/" at the
// end or not) can be written, else the user's (below).
std::string SettingsFilePath(const std::string& executableFolder);

// "Tessik.INI" in the user's configuration folder: $XDG_CONFIG_HOME/Tessik/,
// by default ~/.config/Tessik/ (the home folder from $HOME, else from the
// user database); empty when the user has no home folder.
std::string UserSettingsFilePath();

}  // namespace tessik

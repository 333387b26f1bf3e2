#pragma once
// Where the program's own files are. Run from its build folder, the help file
// "Tessik.TXT" and the settings file "Tessik.INI" sit beside the executable.
// Installed under a prefix, the help file is read from the prefix's
// documentation folder and the settings live in the user's configuration
// folder, even where the executable's folder could be written (as by root).

#include <string>

namespace tessik {

// Where an install puts the executables and the help file.
struct InstallLayout {
  std::string binFolder;    // absolute, ending "/": the executables' folder of the prefix built for
  std::string helpFromBin;  // relative to an install's bin folder, ending "/": the help file's folder
};

// The layout of the install folders this program was built for.
InstallLayout BuiltInstallLayout();

struct ProgramFolders {
  bool installed = false;
  std::string helpFolder;    // native, ending "/": the folder of "Tessik.TXT"
  std::string settingsPath;  // native path of "Tessik.INI"
  std::string reportFolder;  // native, ending "/": the program's own folder when not installed; else empty
};

// The folders of the program whose executable is in executableFolder (native,
// "/" at the end or not). The program counts as installed when that folder is
// the layout's bin folder, or when the layout's help folder exists beside it,
// as it does under any prefix the install rules were run into.
ProgramFolders FindProgramFolders(const std::string& executableFolder,
                                  const InstallLayout& layout = BuiltInstallLayout());

}  // namespace tessik

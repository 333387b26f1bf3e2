#pragma once
// Finding the folder where Tarvello 97 is installed, from three places in the
// platform's configuration tried in a fixed order: the automation server's
// registration, the uninstaller's registration (through the installer's log)
// and the start-menu shortcut. The host's texts are Windows paths in CP932;
// the text rules below work on them, and each step's folder is then mapped to
// a path of this machine.

#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace tessik {

// The host folder as a native path ending with "/", or empty. Never reports
// anything: whatever is missing lets the next step run.
std::string FindHostFolder(const Platform& platform);

// Step 1: the folder of the automation server's command line (up to and
// including its last "\" or ":"), with the first "TARVELLO" spelled
// "Tarvello", ending with "\"; empty when the command names no folder.
std::string HostFolderFromServerCommand(std::string_view serverCommand);

// Step 2: the installer's log named by the uninstall command: everything
// from the 14th character after the start of "unvise.exe" on (past
// "unvise.exe /u "); empty when the command does not name "unvise.exe"
// (exact lower case).
std::string InstallerLogPathFromUninstallString(std::string_view uninstallString);

// Step 2: the host program's path in the installer's log: the first line
// holding both "0=" and "\Tarvello.exe", without its first two characters;
// empty when there is no such line.
std::string ProgramPathFromInstallerLog(const std::vector<std::string>& lines);

// Steps 2 and 3: the folder of a program's path, up to and including its
// last "\"; empty when there is none.
std::string ProgramFolder(std::string_view programPath);

// Step 3: the host's shortcut inside the user's programs folder.
std::string ShortcutPathInProgramsFolder(std::string_view programsFolder);

}  // namespace tessik

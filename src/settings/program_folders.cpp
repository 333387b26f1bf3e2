#include "settings/program_folders.h"

#include <filesystem>
#include <system_error>

#include "platform/file_system.h"
#include "settings/settings_file.h"

// The build passes the install folders it was configured with.
#ifndef TESSIK_INSTALL_BIN_FOLDER
#error "TESSIK_INSTALL_BIN_FOLDER and TESSIK_HELP_FROM_BIN_FOLDER come from cmake/Install.cmake"
#endif

namespace tessik {
namespace {

// The folder without "." and ".." parts, ending with "/".
std::string NormalFolder(const std::string& folder) {
  return AsFolder(std::filesystem::path(folder).lexically_normal().string());
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

InstallLayout BuiltInstallLayout() { return {TESSIK_INSTALL_BIN_FOLDER, TESSIK_HELP_FROM_BIN_FOLDER}; }

ProgramFolders FindProgramFolders(const std::string& executableFolder, const InstallLayout& layout) {
  std::string folder = NormalFolder(executableFolder.empty() ? std::string(".") : executableFolder);
  std::string installedHelp = NormalFolder(folder + layout.helpFromBin);
  bool installed = folder == NormalFolder(layout.binFolder) || IsFolder(installedHelp);
  if (!installed) return {false, folder, SettingsFilePath(folder), folder};
  return {true, installedHelp, UserSettingsFilePath(), {}};
}

}  // namespace tessik

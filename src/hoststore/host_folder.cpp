#include "hoststore/host_folder.h"

#include "hoststore/host_text.h"
#include "platform/errors.h"
#include "platform/read_only_file.h"
#include "text/dbcs.h"

namespace tessik {
namespace {

constexpr std::string_view kProgId = "Tarvello.Application\\Clsid";
constexpr std::string_view kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarvello 97";
constexpr std::string_view kShellFoldersKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

std::string FromAutomationRegistration(const Platform& platform) {
  std::string clsid = platform.registry.ReadText(RegistryRoot::ClassesRoot, kProgId, "");
  if (clsid.empty()) return {};
  std::string serverKey = "CLSID\\" + clsid + "\\LocalServer32";
  return HostFolderFromServerCommand(platform.registry.ReadText(RegistryRoot::ClassesRoot, serverKey, ""));
}

// An installer's log that cannot be read names no program, like a log
// without the line.
std::vector<std::string> ReadInstallerLog(const Platform& platform, std::string_view hostPath) {
  std::string path = platform.paths.ToNative(hostPath);
  if (path.empty()) return {};
  try {
    return ReadTextLines(path);
  } catch (const Error&) {
    return {};
  }
}

std::string FromUninstallRegistration(const Platform& platform) {
  std::string logPath = InstallerLogPathFromUninstallString(
      platform.registry.ReadText(RegistryRoot::LocalMachine, kUninstallKey, "UninstallString"));
  if (logPath.empty()) return {};
  return ProgramFolder(ProgramPathFromInstallerLog(ReadInstallerLog(platform, logPath)));
}

std::string FromStartMenuShortcut(const Platform& platform) {
  std::string programs = platform.registry.ReadText(RegistryRoot::CurrentUser, kShellFoldersKey, "Programs");
  std::string shortcut = platform.paths.ToNative(ShortcutPathInProgramsFolder(programs));
  if (shortcut.empty()) return {};
  return ProgramFolder(platform.shortcuts.Resolve(shortcut));
}

// A host folder that names no folder reachable here counts as not found,
// whether its text is a Windows path or already one of this machine.
std::string NativeFolder(const Platform& platform, const std::string& hostFolder) {
  if (hostFolder.empty()) return {};
  std::string native = platform.paths.ToNative(hostFolder);
  if (native.empty()) return {};
  auto entry = platform.files.Stat(native);
  return entry && entry->isFolder ? AsFolder(native) : std::string();
}

}  // namespace

std::string FindHostFolder(const Platform& platform) {
  using Step = std::string (*)(const Platform&);
  for (Step step : {FromAutomationRegistration, FromUninstallRegistration, FromStartMenuShortcut}) {
    std::string folder = NativeFolder(platform, step(platform));
    if (!folder.empty()) return folder;
  }
  return {};
}

std::string HostFolderFromServerCommand(std::string_view serverCommand) {
  std::string folder(FolderPart(serverCommand, true));
  size_t capitals = FindInHostText(folder, "TARVELLO");
  if (capitals != std::string::npos) folder.replace(capitals, 8, "Tarvello");
  return folder.empty() ? folder : WithTrailingBackslash(folder);
}

std::string InstallerLogPathFromUninstallString(std::string_view uninstallString) {
  // "unvise.exe /u " precedes the log's path.
  constexpr std::string_view kUninstaller = "unvise.exe";
  constexpr size_t kSkipped = 14;
  size_t at = FindInHostText(uninstallString, kUninstaller);
  if (at == std::string_view::npos || at + kSkipped >= uninstallString.size()) return {};
  return std::string(uninstallString.substr(at + kSkipped));
}

std::string ProgramPathFromInstallerLog(const std::vector<std::string>& lines) {
  for (const auto& line : lines)
    if (HostTextContains(line, "0=") && HostTextContains(line, "\\Tarvello.exe")) return line.substr(2);
  return {};
}

std::string ProgramFolder(std::string_view programPath) { return std::string(FolderPart(programPath)); }

std::string ShortcutPathInProgramsFolder(std::string_view programsFolder) {
  std::string path(programsFolder);
  if (!path.empty()) path = WithTrailingBackslash(path);
  return path + "Tarvello 97\\Tarvello 97.lnk";
}

}  // namespace tessik

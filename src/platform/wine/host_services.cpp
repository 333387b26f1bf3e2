#include "platform/wine/host_services.h"

#include <filesystem>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/file_system.h"

namespace tessik {

std::string DefaultWinePrefix() {
  const char* prefix = std::getenv("WINEPREFIX");
  if (prefix != nullptr && *prefix != '\0') return AsFolder(prefix);
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : "";
  }
  return AsFolder(home) + ".wine/";
}

std::string WinePrefixHolding(const std::string& folder) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::canonical(folder, error);
  if (error) return {};
  for (; !path.empty(); path = path.parent_path()) {
    if (std::filesystem::is_directory(path / "dosdevices", error) &&
        std::filesystem::is_regular_file(path / "system.reg", error))
      return AsFolder(path.string());
    if (path == path.root_path()) break;
  }
  return {};
}

HostServices::HostServices() : HostServices(DefaultWinePrefix()) {}

HostServices::HostServices(std::string prefixFolder)
    : prefix_(AsFolder(prefixFolder)), registry_(prefix_), paths_(prefix_) {}

}  // namespace tessik

#include "model/chosen_folders.h"

#include "platform/wine/host_services.h"
#include "text/codec.h"

namespace tessik {

LogFolderResult ReadChosenHostLogFolder(const Platform& platform, const std::string& hostFolder) {
  std::string prefix = WinePrefixHolding(hostFolder);
  if (prefix.empty()) return ReadLogFolder(platform, hostFolder);
  HostServices host(prefix);
  Platform chosen{platform.files, host.registry(), host.shortcuts(), host.paths(), platform.notifier, platform.clock};
  return ReadLogFolder(chosen, hostFolder);
}

std::string PersonalLogFolder(const Platform& platform, const std::string& text) {
  for (const std::string& path : {text, platform.paths.ToNative(Utf8ToCp932(text))}) {
    if (path.empty()) continue;
    auto entry = platform.files.Stat(path);
    if (entry && entry->isFolder) return AsFolder(path);
  }
  return {};
}

}  // namespace tessik

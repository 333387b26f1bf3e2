#pragma once
// Where the host lives on this machine: a Wine prefix, whose registry files,
// shortcut files and drives stand behind the registry, shortcut and path
// services of the core. Shared by the command-line tool and the window program.

#include <string>

#include "platform/services.h"
#include "platform/wine/shortcut_file.h"
#include "platform/wine/wine_path_mapper.h"
#include "platform/wine/wine_registry.h"

namespace tessik {

// $WINEPREFIX, else ~/.wine; a native folder path ending with "/".
std::string DefaultWinePrefix();

// The Wine prefix that holds a folder of this machine (a host installed under
// its drive_c): the nearest folder above it, links resolved, that has a
// "dosdevices" folder and a "system.reg". Empty when there is none.
std::string WinePrefixHolding(const std::string& folder);

class HostServices {
 public:
  // The prefix that Wine itself would use.
  HostServices();
  // A given prefix folder (native path).
  explicit HostServices(std::string prefixFolder);
  HostServices(const HostServices&) = delete;
  HostServices& operator=(const HostServices&) = delete;

  // The prefix folder, ending with "/".
  const std::string& prefixFolder() const { return prefix_; }
  const WineRegistry& registry() const { return registry_; }
  const ShortcutResolver& shortcuts() const { return shortcuts_; }
  const WinePathMapper& paths() const { return paths_; }

 private:
  std::string prefix_;
  WineRegistry registry_;
  LnkShortcutResolver shortcuts_;
  WinePathMapper paths_;
};

}  // namespace tessik

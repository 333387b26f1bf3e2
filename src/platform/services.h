#pragma once
// The platform services the program reaches through small interfaces, so that
// tests can replace them and a Windows build can supply its own. Texts passed
// in and out are CP932; paths of this machine are native (UTF-8, "/").

#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "platform/file_system.h"

namespace tessik {

enum class RegistryRoot { ClassesRoot, LocalMachine, CurrentUser };

// The registry, read only: keys are opened, never created.
class RegistryReader {
 public:
  virtual ~RegistryReader() = default;
  // The text of a value (an empty name: the key's default value), or empty
  // when the key cannot be opened or the value is absent.
  virtual std::string ReadText(RegistryRoot root, std::string_view key, std::string_view valueName) const = 0;
};

// Shell shortcut files (.lnk).
class ShortcutResolver {
 public:
  virtual ~ShortcutResolver() = default;
  // The target of the shortcut at a native path, as the host stores paths
  // (a Windows path, CP932), or empty.
  virtual std::string Resolve(const std::string& shortcutPath) const = 0;
};

// Paths that the host stores (Windows paths in CP932, or absolute paths of
// this machine) as paths of this machine.
class HostPathMapper {
 public:
  virtual ~HostPathMapper() = default;
  // The native path, or empty when it names nothing reachable.
  virtual std::string ToNative(std::string_view hostPath) const = 0;
};

enum class Sound { Default, Exclamation, Question };

// Sounds and plain message boxes with an OK button, captioned with the
// application's title.
class Notifier {
 public:
  virtual ~Notifier() = default;
  virtual void Beep(Sound sound) = 0;
  virtual void ShowMessage(std::string_view cp932Text) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

// The folder browser, opening at `startFolder` (native; empty: where the
// browser likes); an empty result is a cancel.
class FolderBrowser {
 public:
  virtual ~FolderBrowser() = default;
  virtual std::string BrowseForFolder(std::string_view cp932Title, const std::string& startFolder) = 0;
};

// What the core's operations need of the platform, in one place.
struct Platform {
  const FileSystem& files;
  const RegistryReader& registry;
  const ShortcutResolver& shortcuts;
  const HostPathMapper& paths;
  Notifier& notifier;
  const Clock& clock;
};

}  // namespace tessik

#pragma once
// Stand-ins for the registry, shortcuts, host paths and message boxes, so the
// host search runs against folders in a scratch folder.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/linux_services.h"
#include "platform/services.h"

namespace tessik::testing {

class FakeRegistry final : public RegistryReader {
 public:
  void Set(RegistryRoot root, std::string key, std::string valueName, std::string text) {
    values_[{root, std::move(key), std::move(valueName)}] = std::move(text);
  }
  std::string ReadText(RegistryRoot root, std::string_view key, std::string_view valueName) const override;

 private:
  std::map<std::tuple<RegistryRoot, std::string, std::string>, std::string> values_;
};

class FakeShortcuts final : public ShortcutResolver {
 public:
  void Set(std::string nativePath, std::string target) { targets_[std::move(nativePath)] = std::move(target); }
  std::string Resolve(const std::string& shortcutPath) const override;

 private:
  std::map<std::string, std::string> targets_;
};

// Drive "C:" is the folder `driveC` (native, ending with "/"); a path maps to
// something only when it exists there. Paths of this machine pass unchanged.
class DriveCPaths final : public HostPathMapper {
 public:
  explicit DriveCPaths(std::string driveC) : driveC_(std::move(driveC)) {}
  std::string ToNative(std::string_view hostPath) const override;

 private:
  std::string driveC_;
};

// Remembers every path it is given and maps it to "/mapped/" + the path.
class RecordingPaths final : public HostPathMapper {
 public:
  std::string ToNative(std::string_view hostPath) const override {
    given.emplace_back(hostPath);
    return "/mapped/" + std::string(hostPath);
  }
  mutable std::vector<std::string> given;
};

class RecordingNotifier final : public Notifier {
 public:
  void Beep(Sound sound) override { beeps.push_back(sound); }
  void ShowMessage(std::string_view cp932Text) override { messages.emplace_back(cp932Text); }
  std::vector<Sound> beeps;
  std::vector<std::string> messages;
};

// Every seam in one place; members may be changed before the Platform is used.
struct FakePlatform {
  explicit FakePlatform(std::string driveC) : paths(std::move(driveC)) {}
  FakeRegistry registry;
  FakeShortcuts shortcuts;
  DriveCPaths paths;
  RecordingNotifier notifier;
  FixedClock clock{MakeDateTime(2000, 1, 1)};
  Platform Get() { return {LocalFileSystem(), registry, shortcuts, paths, notifier, clock}; }
};

}  // namespace tessik::testing

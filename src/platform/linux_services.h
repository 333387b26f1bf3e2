#pragma once
// This machine's services for the core.

#include <string>

#include "platform/services.h"

namespace tessik {

class SystemClock final : public Clock {
 public:
  DateTime Now() const override { return LocalNow(); }
};

// A clock that always tells the same time (the command's --now, tests).
class FixedClock final : public Clock {
 public:
  explicit FixedClock(DateTime time) : time_(time) {}
  DateTime Now() const override { return time_; }

 private:
  DateTime time_;
};

// Messages on standard error in UTF-8, for the command-line tool.
class ConsoleNotifier final : public Notifier {
 public:
  void Beep(Sound) override {}
  void ShowMessage(std::string_view cp932Text) override;
};

// A registry with no keys: every value reads as absent.
class EmptyRegistry final : public RegistryReader {
 public:
  std::string ReadText(RegistryRoot, std::string_view, std::string_view) const override { return {}; }
};

// A resolver that finds no target.
class NoShortcuts final : public ShortcutResolver {
 public:
  std::string Resolve(const std::string&) const override { return {}; }
};

// Absolute paths of this machine pass unchanged; nothing else is reachable.
class NativePathsOnly final : public HostPathMapper {
 public:
  std::string ToNative(std::string_view hostPath) const override;
};

}  // namespace tessik

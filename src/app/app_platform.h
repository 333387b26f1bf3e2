#pragma once
// The core's platform services for the window program: the local file system,
// the clock, the host search's registry, shortcuts and host paths, and the
// core's sounds and messages shown through the window's prompts.

#include <memory>

#include "platform/services.h"

namespace tessik {

class AppPrompts;

// The core's sounds and messages, shown through the prompts.
class PromptsNotifier final : public Notifier {
 public:
  explicit PromptsNotifier(AppPrompts& prompts) : prompts_(prompts) {}
  void Beep(Sound sound) override;
  void ShowMessage(std::string_view cp932Text) override;

 private:
  AppPrompts& prompts_;
};

// The folder browser of the prompts; native paths out.
class PromptsFolderBrowser final : public FolderBrowser {
 public:
  explicit PromptsFolderBrowser(AppPrompts& prompts) : prompts_(prompts) {}
  std::string BrowseForFolder(std::string_view cp932Title, const std::string& startFolder) override;

 private:
  AppPrompts& prompts_;
};

// What stands behind the host search on this machine.
class HostSeams {
 public:
  virtual ~HostSeams() = default;
  virtual const RegistryReader& registry() const = 0;
  virtual const ShortcutResolver& shortcuts() const = 0;
  virtual const HostPathMapper& paths() const = 0;
};

// The one place that decides where the host search looks.
std::unique_ptr<HostSeams> MakeHostSeams();

class WindowPlatform {
 public:
  explicit WindowPlatform(AppPrompts& prompts);
  WindowPlatform(const WindowPlatform&) = delete;
  WindowPlatform& operator=(const WindowPlatform&) = delete;

  const Platform& Get() const { return platform_; }

 private:
  std::unique_ptr<HostSeams> host_;
  PromptsNotifier notifier_;
  std::unique_ptr<Clock> clock_;
  Platform platform_;
};

}  // namespace tessik

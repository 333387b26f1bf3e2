#include "app/app_platform.h"

#include "app/app_prompts.h"
#include "app/qt_text.h"
#include "platform/linux_services.h"
#include "platform/wine/host_services.h"

namespace tessik {
namespace {

// The host under Wine: the registry files, shortcut files and drives of the
// prefix that Wine itself would use ($WINEPREFIX, else ~/.wine).
class WineHostSeams final : public HostSeams {
 public:
  const RegistryReader& registry() const override { return host_.registry(); }
  const ShortcutResolver& shortcuts() const override { return host_.shortcuts(); }
  const HostPathMapper& paths() const override { return host_.paths(); }

 private:
  HostServices host_;
};

}  // namespace

void PromptsNotifier::Beep(Sound sound) { prompts_.Beep(sound); }

void PromptsNotifier::ShowMessage(std::string_view cp932Text) { prompts_.ShowMessage(FromCp932(cp932Text)); }

std::string PromptsFolderBrowser::BrowseForFolder(std::string_view cp932Title, const std::string& startFolder) {
  return ToNative(prompts_.BrowseForFolder(FromCp932(cp932Title), FromNative(startFolder)));
}

std::unique_ptr<HostSeams> MakeHostSeams() { return std::make_unique<WineHostSeams>(); }

WindowPlatform::WindowPlatform(AppPrompts& prompts)
    : host_(MakeHostSeams()), notifier_(prompts), clock_(std::make_unique<SystemClock>()), platform_{LocalFileSystem(),
                                                                                                     host_->registry(),
                                                                                                     host_->shortcuts(),
                                                                                                     host_->paths(),
                                                                                                     notifier_,
                                                                                                     *clock_} {}

}  // namespace tessik

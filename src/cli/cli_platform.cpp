#include "cli/cli_platform.h"

#include "platform/linux_services.h"

namespace tessik {
namespace {

class LocalPlatform final : public CommandPlatform {
 public:
  explicit LocalPlatform(std::unique_ptr<Clock> clock)
      : clock_(std::move(clock)),
        platform_{LocalFileSystem(), registry_, shortcuts_, paths_, notifier_, *clock_} {}
  const Platform& Get() const override { return platform_; }

 private:
  EmptyRegistry registry_;
  NoShortcuts shortcuts_;
  NativePathsOnly paths_;
  ConsoleNotifier notifier_;
  std::unique_ptr<Clock> clock_;
  Platform platform_;
};

}  // namespace

std::unique_ptr<CommandPlatform> MakeCommandPlatform(const CliOptions& options) {
  std::unique_ptr<Clock> clock;
  if (options.now)
    clock = std::make_unique<FixedClock>(*options.now);
  else
    clock = std::make_unique<SystemClock>();
  return std::make_unique<LocalPlatform>(std::move(clock));
}

}  // namespace tessik

#include "cli/cli_platform.h"

#include "platform/cluster_size_override.h"
#include "platform/linux_services.h"
#include "platform/wine/host_services.h"

namespace tessik {
namespace {

class LocalPlatform final : public CommandPlatform {
 public:
  LocalPlatform(const std::string& winePrefix, std::unique_ptr<Clock> clock, std::unique_ptr<FileSystem> files)
      : host_(winePrefix),
        clock_(std::move(clock)),
        files_(std::move(files)),
        platform_{files_ ? *files_ : LocalFileSystem(),
                  host_.registry(),
                  host_.shortcuts(),
                  host_.paths(),
                  notifier_,
                  *clock_} {}
  const Platform& Get() const override { return platform_; }

 private:
  HostServices host_;
  ConsoleNotifier notifier_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<FileSystem> files_;  // set when --cluster-size is given
  Platform platform_;
};

}  // namespace

std::unique_ptr<CommandPlatform> MakeCommandPlatform(const CliOptions& options) {
  std::unique_ptr<Clock> clock;
  if (options.now)
    clock = std::make_unique<FixedClock>(*options.now);
  else
    clock = std::make_unique<SystemClock>();
  std::unique_ptr<FileSystem> files;
  if (options.clusterSize) files = std::make_unique<ClusterSizeOverride>(LocalFileSystem(), *options.clusterSize);
  // The prefix of $WINEPREFIX, else ~/.wine. A host folder given inside
  // another prefix brings that prefix's drives along, as a browsed host does.
  return std::make_unique<LocalPlatform>(DefaultWinePrefix(), std::move(clock), std::move(files));
}

}  // namespace tessik

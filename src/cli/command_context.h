#pragma once
// What a subcommand of tessik-cli is given to run.

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "platform/services.h"
#include "reports/collection_run.h"

namespace tessik {

struct CommandContext {
  const CliOptions& options;
  const std::vector<std::string>& arguments;  // the subcommand's own words
  const Platform& platform;
  std::ostream& out;  // standard output, or the file of -o
  // How the long commands run: --jobs, the cache unless --no-cache, and the
  // stop that Ctrl-C requests.
  const CollectionRun& run;
};

// A failure the user has already been told about (through the notifier):
// exit status 1 without a further message.
struct AlreadyReported {};

}  // namespace tessik

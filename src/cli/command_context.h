#pragma once
// What a subcommand of tessik-cli is given to run.

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "platform/services.h"

namespace tessik {

struct CommandContext {
  const CliOptions& options;
  const std::vector<std::string>& arguments;  // the subcommand's own words
  const Platform& platform;
  std::ostream& out;  // standard output, or the file of -o
};

// A failure the user has already been told about (through the notifier):
// exit status 1 without a further message.
struct AlreadyReported {};

}  // namespace tessik

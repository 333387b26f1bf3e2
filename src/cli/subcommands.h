#pragma once
// The table of tessik-cli's subcommands. A new subcommand is a file of its
// own with its Run function and one row in subcommands.cpp.

#include <string_view>
#include <vector>

#include "cli/command_context.h"

namespace tessik {

struct Subcommand {
  std::string_view name;
  std::string_view synopsis;  // the arguments after the name, for the usage
  std::string_view summary;   // one line (UTF-8)
  // Exit status 0 or 1; throws UsageError, Error or AlreadyReported.
  int (*run)(const CommandContext& context);
};

const std::vector<Subcommand>& Subcommands();
// The subcommand of that name, or nullptr.
const Subcommand* FindSubcommand(std::string_view name);

// The subcommands' Run functions, one file each.
int RunForumsCommand(const CommandContext& context);
int RunRoomsCommand(const CommandContext& context);
int RunDetailCommand(const CommandContext& context);
int RunCompactionReportCommand(const CommandContext& context);
int RunDetailsCommand(const CommandContext& context);
int RunDetailsByConditionsCommand(const CommandContext& context);

}  // namespace tessik

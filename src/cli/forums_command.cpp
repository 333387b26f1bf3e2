// tessik-cli forums [--descending]: the forum list of the log folder, one
// entry a line, "%-12s %s" of GoCommand and name.

#include "cli/command_output.h"
#include "cli/store_folders.h"
#include "cli/subcommands.h"
#include "hoststore/forum_scan.h"
#include "text/codec.h"
#include "text/format.h"

namespace tessik {

int RunForumsCommand(const CommandContext& context) {
  bool ascending = true;
  for (const auto& argument : context.arguments) {
    if (argument != "--descending") throw UsageError("forums: 知らない引数です: " + argument);
    ascending = false;
  }
  StoreFolders folders = FindStoreFolders(context);
  auto entries = ScanForums(context.platform.files, folders.logFolder, folders.hostFolder, ascending);
  std::vector<std::string> lines;
  for (const auto& entry : entries) lines.push_back(Format("%-12s %s", entry.GoCommand.c_str(), entry.Name.c_str()));
  EmitLines(context, lines);
  return 0;
}

}  // namespace tessik

// tessik-cli forums [--descending]: the forum list of the log folder, one
// entry a line, "%-12s %s" of GoCommand and name. --descending is the list
// after a click on its GoCommand column. On a terminal a PATIO's name that
// is not Shift-JIS shows "\xHH" for its bytes, as FORUM takes it back.

#include "cli/command_output.h"
#include "cli/store_model.h"
#include "cli/subcommands.h"

namespace tessik {

int RunForumsCommand(const CommandContext& context) {
  bool descending = false;
  for (const auto& argument : context.arguments) {
    if (argument != "--descending") throw UsageError("forums: 知らない引数です: " + argument);
    descending = true;
  }
  auto model = OpenStore(context);
  if (descending) model->TurnForumOrder();
  std::vector<std::string> lines;
  for (const auto& entry : model->Forums().Entries()) lines.push_back(ForumLine(entry));
  EmitLines(context, lines, UnknownBytes::kEscaped);
  return 0;
}

}  // namespace tessik

// tessik-cli compaction-report (FORUM...|--all) [--descending] [-o FILE]: the
// compaction dates of the checked forums, as "情報の一括保存" saves them.
// --descending is the forum list after a click on its GoCommand column.

#include "cli/argument_reader.h"
#include "cli/command_output.h"
#include "cli/forum_arguments.h"
#include "cli/store_model.h"
#include "cli/subcommands.h"
#include "model/compaction_date_commands.h"

namespace tessik {

int RunCompactionReportCommand(const CommandContext& context) {
  ArgumentReader reader(context.arguments, "compaction-report");
  bool all = reader.Flag("--all");
  bool descending = reader.Flag("--descending");
  auto words = reader.Positionals();
  if (words.empty() && !all) reader.Fail("フォーラムか --all を指定してください");

  auto model = OpenStore(context);
  if (descending) model->TurnForumOrder();
  CheckForumArguments(*model, words, all);
  if (!GoesAhead(CheckCheckedForumsReport(*model))) return 0;
  CheckedForumsReportInput input = CheckedForumsReportInputOf(*model, context.platform.clock.Now());
  EmitLines(context, BuildCheckedForumsReport(context.platform.files, input, TerminalProgress()));
  return 0;
}

}  // namespace tessik

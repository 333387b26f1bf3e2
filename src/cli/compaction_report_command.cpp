// tessik-cli compaction-report (FORUM...|--all) [--descending]
// [--format text|csv|json] [-o FILE]: the compaction dates of the checked
// forums, as "情報の一括保存" saves them, or exported.
// --descending is the forum list after a click on its GoCommand column.

#include "cli/argument_reader.h"
#include "cli/command_output.h"
#include "cli/formatted_reports.h"
#include "cli/forum_arguments.h"
#include "cli/output_form.h"
#include "cli/store_model.h"
#include "cli/subcommands.h"
#include "model/compaction_date_commands.h"
#include "reports/compaction_reports.h"

namespace tessik {

int RunCompactionReportCommand(const CommandContext& context) {
  ArgumentReader reader(context.arguments, "compaction-report");
  bool all = reader.Flag("--all");
  bool descending = reader.Flag("--descending");
  OutputForm output = ReadOutputForm(reader, SpaceMapOffer::kNone);
  auto words = reader.Positionals();
  if (words.empty() && !all) reader.Fail("フォーラムか --all を指定してください");

  auto model = OpenStore(context);
  if (descending) model->TurnForumOrder();
  CheckForumArguments(*model, words, all);
  if (!GoesAhead(CheckCheckedForumsReport(*model))) return 0;
  CheckedForumsReportInput input = CheckedForumsReportInputOf(*model, context.platform.clock.Now());
  CheckedForumsReport report = CollectCheckedForumRooms(context.platform.files, input.logFolder, input.forums,
                                                        input.now, TerminalProgress(), context.run);
  EmitCheckedForums(context, report, output);
  return 0;
}

}  // namespace tessik

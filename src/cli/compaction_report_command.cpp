// tessik-cli compaction-report (FORUM...|--all) [--descending] [-o FILE]: the
// compaction dates of the checked forums, as "情報の一括保存" saves them.

#include "cli/argument_reader.h"
#include "cli/command_output.h"
#include "cli/forum_arguments.h"
#include "cli/subcommands.h"
#include "platform/errors.h"
#include "reports/compaction_reports.h"
#include "reports/report_messages.h"

namespace tessik {

int RunCompactionReportCommand(const CommandContext& context) {
  ArgumentReader reader(context.arguments, "compaction-report");
  bool all = reader.Flag("--all");
  bool descending = reader.Flag("--descending");
  auto words = reader.Positionals();
  if (words.empty() && !all) reader.Fail("フォーラムか --all を指定してください");

  StoreFolders folders = FindStoreFolders(context);
  auto forums = LoadForums(context, folders, !descending);
  CheckForumArguments(forums, words, all);
  bool anyChecked = false;
  for (const auto& forum : forums) anyChecked = anyChecked || forum.Checked;
  if (!anyChecked) throw Error(NoForumCheckedMessage());
  EmitLines(context, CheckedForumsReportLines(context.platform.files, folders.logFolder, forums,
                                              context.platform.clock.Now(), TerminalProgress()));
  return 0;
}

}  // namespace tessik

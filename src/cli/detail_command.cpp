// tessik-cli detail FORUM FILE: the analysis of one room log, as the detail
// window shows it: the file line, the room line, then the report.

#include "cli/argument_reader.h"
#include "cli/command_output.h"
#include "cli/forum_arguments.h"
#include "cli/subcommands.h"
#include "platform/errors.h"
#include "roomlogs/detail_report.h"
#include "roomlogs/log_analysis.h"
#include "roomlogs/room_list.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {

int RunDetailCommand(const CommandContext& context) {
  ArgumentReader reader(context.arguments, "detail");
  auto words = reader.Positionals();
  if (words.size() != 2) reader.Fail("フォーラムとログファイル名を指定してください");

  SelectedForum forum = SelectForum(context, words[0], RoomSortKey::FileName, SortDirection::kAscending);
  std::string fileName = UpperAscii(Utf8ToCp932(words[1]));
  for (const auto& room : forum.rooms) {
    if (room.FileName != fileName) continue;
    LogAnalysis analysis = AnalyseLog(context.platform.files, room.Path);
    std::vector<std::string> lines = {" " + DiskNameToCp932(analysis.FilePath), " " + room.RoomName};
    for (auto& line : DetailReportLines(analysis, room.LastCompaction)) lines.push_back(std::move(line));
    EmitLines(context, lines);
    return 0;
  }
  throw Error(Sjis("会議室ログが見つかりません: ") + forum.relativeFolder + "\\" + fileName);
}

}  // namespace tessik

// tessik-cli detail FORUM FILE: the analysis of one room log, as the detail
// window shows it: the file line, the room line, then the report.

#include "cli/argument_reader.h"
#include "cli/command_output.h"
#include "cli/forum_arguments.h"
#include "cli/subcommands.h"
#include "model/room_detail_command.h"
#include "text/codec.h"

namespace tessik {

int RunDetailCommand(const CommandContext& context) {
  ArgumentReader reader(context.arguments, "detail");
  auto words = reader.Positionals();
  if (words.size() != 2) reader.Fail("フォーラムとログファイル名を指定してください");

  auto model = OpenForum(context, words[0]);
  SelectRoomArgument(*model, words[1]);
  if (!GoesAhead(CheckRoomDetail(*model))) return 0;
  RoomDetail detail = AnalyseRoomDetail(context.platform.files, RoomDetailInputOf(*model), {}, context.run);
  std::vector<std::string> lines = {" " + DiskNameToCp932(detail.filePath), " " + detail.roomName};
  for (auto& line : detail.reportLines) lines.push_back(std::move(line));
  EmitLines(context, lines);
  return 0;
}

}  // namespace tessik

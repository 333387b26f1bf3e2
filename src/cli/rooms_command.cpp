// tessik-cli rooms FORUM [--sort file|compaction] [--descending] [-o FILE]:
// the room list of a forum, saved as the window's "名前を付けて保存" saves it.

#include "cli/argument_reader.h"
#include "cli/command_output.h"
#include "cli/forum_arguments.h"
#include "cli/sort_arguments.h"
#include "cli/subcommands.h"
#include "reports/compaction_reports.h"

namespace tessik {

int RunRoomsCommand(const CommandContext& context) {
  ArgumentReader reader(context.arguments, "rooms");
  RoomSortKey key = ReadRoomSortKey(reader, "--sort");
  SortDirection direction = ReadDirection(reader, "--descending");
  auto words = reader.Positionals();
  if (words.size() != 1) reader.Fail("フォーラムを一つ指定してください");

  SelectedForum forum = SelectForum(context, words[0], key, direction);
  EmitLines(context, RoomListReportLines(forum.relativeFolder, forum.rooms));
  return 0;
}

}  // namespace tessik

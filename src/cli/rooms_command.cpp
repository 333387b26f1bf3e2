// tessik-cli rooms FORUM [--sort file|compaction] [--descending]
// [--format text|csv|json] [-o FILE]: the room list of a forum, saved as the
// window's "名前を付けて保存" saves it, or exported.

#include "cli/argument_reader.h"
#include "cli/command_output.h"
#include "cli/formatted_reports.h"
#include "cli/forum_arguments.h"
#include "cli/output_form.h"
#include "cli/sort_arguments.h"
#include "cli/subcommands.h"
#include "model/compaction_date_commands.h"

namespace tessik {

int RunRoomsCommand(const CommandContext& context) {
  ArgumentReader reader(context.arguments, "rooms");
  RoomSortKey key = ReadRoomSortKey(reader, "--sort");
  SortDirection direction = ReadDirection(reader, "--descending");
  OutputForm output = ReadOutputForm(reader, SpaceMapOffer::kNone);
  auto words = reader.Positionals();
  if (words.size() != 1) reader.Fail("フォーラムを一つ指定してください");

  auto model = OpenForum(context, words[0], key, direction);
  if (!GoesAhead(CheckRoomListReport(*model))) return 0;
  EmitRoomList(context, RoomListReportInputOf(*model), output);
  return 0;
}

}  // namespace tessik

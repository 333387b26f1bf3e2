// tessik-cli details FORUM [--room-sort file|compaction] [--room-descending]
// [--sort KEY] [--descending] [-o FILE]: the detail list of every room of a
// forum, sorted and saved as the detail list window saves it.

#include "cli/argument_reader.h"
#include "cli/command_output.h"
#include "cli/forum_arguments.h"
#include "cli/sort_arguments.h"
#include "cli/subcommands.h"
#include "reports/detail_collection.h"
#include "reports/detail_list_report.h"
#include "reports/detail_sort.h"

namespace tessik {

int RunDetailsCommand(const CommandContext& context) {
  ArgumentReader reader(context.arguments, "details");
  RoomSortKey roomKey = ReadRoomSortKey(reader, "--room-sort");
  SortDirection roomDirection = ReadDirection(reader, "--room-descending");
  std::optional<DetailOrderKey> key = ReadDetailSortKey(reader);
  SortDirection direction = ReadDirection(reader, "--descending");
  auto words = reader.Positionals();
  if (words.size() != 1) reader.Fail("フォーラムを一つ指定してください");

  SelectedForum forum = SelectForum(context, words[0], roomKey, roomDirection);
  if (forum.rooms.empty()) return 0;  // the window shows no list for a forum without logs

  const std::string& caption = forum.relativeFolder;
  auto rows = CollectForumDetails(context.platform.files, caption, forum.rooms, TerminalProgress());
  SortDetailRows(rows, DetailOrderKey::kFile, SortDirection::kAscending);
  DetailOrderKey finalKey = key.value_or(DetailOrderKey::kFile);
  if (key || direction == SortDirection::kDescending) SortDetailRows(rows, finalKey, direction);
  EmitLines(context, DetailListReportLines(caption, context.platform.clock.Now(), finalKey, rows));
  return 0;
}

}  // namespace tessik

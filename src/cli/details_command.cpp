// tessik-cli details FORUM [--room-sort file|compaction] [--room-descending]
// [--sort KEY] [--descending] [--format text|csv|json|svg [--size WxH]]
// [-o FILE]: the detail list of every room of a forum, sorted and saved as
// the detail list window saves it, exported, or drawn as the space map.

#include "cli/argument_reader.h"
#include "cli/command_output.h"
#include "cli/formatted_reports.h"
#include "cli/forum_arguments.h"
#include "cli/output_form.h"
#include "cli/sort_arguments.h"
#include "cli/subcommands.h"
#include "model/detail_list_commands.h"

namespace tessik {

int RunDetailsCommand(const CommandContext& context) {
  ArgumentReader reader(context.arguments, "details");
  RoomSortKey roomKey = ReadRoomSortKey(reader, "--room-sort");
  SortDirection roomDirection = ReadDirection(reader, "--room-descending");
  std::optional<DetailOrderKey> key = ReadDetailSortKey(reader);
  SortDirection direction = ReadDirection(reader, "--descending");
  OutputForm output = ReadOutputForm(reader, SpaceMapOffer::kSpaceMap);
  auto words = reader.Positionals();
  if (words.size() != 1) reader.Fail("フォーラムを一つ指定してください");

  auto model = OpenForum(context, words[0], roomKey, roomDirection);
  if (!GoesAhead(CheckForumDetails(*model))) return 0;
  ForumDetailsInput input = ForumDetailsInputOf(*model);
  DetailList list;
  list.SetCaption(input.currentForum);
  list.AddRows(CollectShownForumDetails(context.platform.files, input, TerminalProgress(), context.run));
  OrderAsShown(list, key, direction);
  EmitDetailList(context, list, {input.currentForum}, output);
  return 0;
}

}  // namespace tessik

#pragma once
// The sort words of the command line: a room list by "file" or "compaction",
// a detail list by "file", "room", "compaction", "update", "size" or "gain".

#include <optional>
#include <string>

#include "cli/argument_reader.h"
#include "reports/detail_sort.h"
#include "roomlogs/room_list.h"
#include "text/sort_direction.h"

namespace tessik {

RoomSortKey ReadRoomSortKey(ArgumentReader& reader, std::string_view option);
// The detail list's key, if --sort is given.
std::optional<DetailOrderKey> ReadDetailSortKey(ArgumentReader& reader);
// Descending when the flag is given.
SortDirection ReadDirection(ArgumentReader& reader, std::string_view flag);

}  // namespace tessik

#pragma once
// The sort words of the command line: a room list by "file" or "compaction",
// a detail list by "file", "room", "compaction", "update", "size" or "gain".

#include <optional>
#include <string>

#include "cli/argument_reader.h"
#include "roomlogs/room_list.h"

namespace tessik {

RoomSortKey ReadRoomSortKey(ArgumentReader& reader, std::string_view option);
// The detail key 0 to 5, if the option is given.
std::optional<int> ReadDetailSortKey(ArgumentReader& reader);

}  // namespace tessik

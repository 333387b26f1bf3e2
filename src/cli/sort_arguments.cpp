#include "cli/sort_arguments.h"

#include <array>

namespace tessik {

RoomSortKey ReadRoomSortKey(ArgumentReader& reader, std::string_view option) {
  auto value = reader.Value(option);
  if (!value || *value == "file") return RoomSortKey::FileName;
  if (*value == "compaction") return RoomSortKey::CompactionDate;
  reader.Fail(std::string(option) + " は file か compaction です: " + *value);
}

std::optional<DetailOrderKey> ReadDetailSortKey(ArgumentReader& reader) {
  static constexpr std::array<std::string_view, 6> names = {"file", "room", "compaction", "update", "size", "gain"};
  auto value = reader.Value("--sort");
  if (!value) return std::nullopt;
  for (size_t key = 0; key < names.size(); ++key)
    if (*value == names[key]) return static_cast<DetailOrderKey>(key);
  reader.Fail("--sort は file, room, compaction, update, size, gain のどれかです: " + *value);
}

}  // namespace tessik

namespace tessik {

SortDirection ReadDirection(ArgumentReader& reader, std::string_view flag) {
  return reader.Flag(flag) ? SortDirection::kDescending : SortDirection::kAscending;
}

}  // namespace tessik

// The two orders of the room list.

#include <algorithm>

#include "roomlogs/room_header.h"
#include "roomlogs/room_list.h"
#include "text/text_compare.h"

namespace tessik {
int CompareByFileName(const RoomLogEntry& a, const RoomLogEntry& b, SortDirection direction) {
  std::string nameA = UpperAscii(a.FileName), nameB = UpperAscii(b.FileName);
  if (nameA.starts_with("ME") && nameB.starts_with("AR")) return -1;
  if (nameB.starts_with("ME") && nameA.starts_with("AR")) return 1;
  return Directed(CompareNoCase(nameA, nameB), direction);
}

int CompareByCompactionDate(const RoomLogEntry& a, const RoomLogEntry& b, SortDirection direction) {
  const std::string& unknown = UnknownCompactionDate();
  bool unknownA = a.LastCompaction == unknown, unknownB = b.LastCompaction == unknown;
  if (unknownA || unknownB) return unknownA == unknownB ? 0 : (unknownA ? -1 : 1);
  return Directed(CompareNoCase(WithCenturyPrefix(a.LastCompaction), WithCenturyPrefix(b.LastCompaction)), direction);
}

void SortRoomList(std::vector<RoomLogEntry>& rows, RoomSortKey key, SortDirection direction) {
  auto compare = key == RoomSortKey::FileName ? CompareByFileName : CompareByCompactionDate;
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const RoomLogEntry& a, const RoomLogEntry& b) { return compare(a, b, direction) < 0; });
}

}  // namespace tessik

#pragma once
// Which way a list is ordered: ascending (item 0 of a "Sort Order" choice) or
// descending (item 1).

namespace tessik {

enum class SortDirection { kAscending = 0, kDescending = 1 };

// The comparison result r as the direction orders it.
constexpr int Directed(int r, SortDirection direction) { return direction == SortDirection::kDescending ? -r : r; }

}  // namespace tessik

#pragma once
// The six orders of the detail list. Each comparator returns a negative
// number when a goes first, zero when equal, positive when b goes first; a
// non-zero `descending` reverses the primary comparison and, through the
// tie-break's own reversal, orders ties the other way.

#include <string>
#include <vector>

#include "reports/detail_row.h"

namespace tessik {

enum DetailSortKey { kSortByFile = 0, kSortByRoom, kSortByCompaction, kSortByUpdate, kSortBySize, kSortByGain };
inline constexpr int kDetailSortKeyCount = 6;

int CompareDetailsByFile(const DetailRow& a, const DetailRow& b, int descending);
int CompareDetailsByRoom(const DetailRow& a, const DetailRow& b, int descending);
int CompareDetailsByCompaction(const DetailRow& a, const DetailRow& b, int descending);
int CompareDetailsByUpdate(const DetailRow& a, const DetailRow& b, int descending);
int CompareDetailsBySize(const DetailRow& a, const DetailRow& b, int descending);
int CompareDetailsByGain(const DetailRow& a, const DetailRow& b, int descending);

// Stable sort by key 0 to 5.
void SortDetailRows(std::vector<DetailRow>& rows, int key, bool descending);

}  // namespace tessik

namespace tessik {

// The name of a key as the sort choice shows it ("ﾌｧｲﾙ名順", ...), CP932.
const std::string& DetailSortKeyName(int key);

}  // namespace tessik

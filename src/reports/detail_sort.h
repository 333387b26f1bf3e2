#pragma once
// The six orders of the detail list. Each comparator returns a negative
// number when a goes first, zero when equal, positive when b goes first; a
// descending direction reverses the primary comparison and, through the
// tie-break's own reversal, orders ties the other way.

#include <string>
#include <vector>

#include "reports/detail_row.h"
#include "text/sort_direction.h"

namespace tessik {

// The keys in the order of the sort choice and of the list's columns.
enum class DetailOrderKey { kFile = 0, kRoom, kCompaction, kUpdate, kSize, kGain };
inline constexpr int kDetailSortKeyCount = 6;

// The key of a column or choice index 0 to 5; nothing for any other index.
bool DetailOrderKeyFromIndex(int index, DetailOrderKey& key);

int CompareDetailsByFile(const DetailRow& a, const DetailRow& b, SortDirection d);
int CompareDetailsByRoom(const DetailRow& a, const DetailRow& b, SortDirection d);
int CompareDetailsByCompaction(const DetailRow& a, const DetailRow& b, SortDirection d);
int CompareDetailsByUpdate(const DetailRow& a, const DetailRow& b, SortDirection d);
int CompareDetailsBySize(const DetailRow& a, const DetailRow& b, SortDirection d);
int CompareDetailsByGain(const DetailRow& a, const DetailRow& b, SortDirection d);

// Stable sort by the key in the direction.
void SortDetailRows(std::vector<DetailRow>& rows, DetailOrderKey key, SortDirection direction);

// The name of a key as the sort choice shows it ("ﾌｧｲﾙ名順", ...), CP932.
const std::string& DetailSortKeyName(DetailOrderKey key);

}  // namespace tessik

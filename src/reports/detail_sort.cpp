#include "reports/detail_sort.h"

#include <algorithm>
#include <string>

#include "platform/date_time.h"
#include "roomlogs/room_header.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

int Sign(int64_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

bool IsUnknown(const std::string& compaction) { return compaction == UnknownCompactionDate(); }

}  // namespace

bool DetailOrderKeyFromIndex(int index, DetailOrderKey& key) {
  if (index < 0 || index >= kDetailSortKeyCount) return false;
  key = static_cast<DetailOrderKey>(index);
  return true;
}

int CompareDetailsByFile(const DetailRow& a, const DetailRow& b, SortDirection d) {
  std::string ua = UpperAscii(a.FileLabel);
  std::string ub = UpperAscii(b.FileLabel);
  bool aMe = ua.starts_with("ME"), aAr = ua.starts_with("AR");
  bool bMe = ub.starts_with("ME"), bAr = ub.starts_with("AR");
  if (aMe && bAr) return -1;
  if (bMe && aAr) return 1;
  return Directed(CompareNoCase(ua, ub), d);
}

int CompareDetailsByRoom(const DetailRow& a, const DetailRow& b, SortDirection d) {
  return Directed(CompareNoCase(a.RoomName, b.RoomName), d);
}

int CompareDetailsByCompaction(const DetailRow& a, const DetailRow& b, SortDirection d) {
  bool aUnknown = IsUnknown(a.LastCompaction), bUnknown = IsUnknown(b.LastCompaction);
  if (aUnknown && !bUnknown) return -1;
  if (bUnknown && !aUnknown) return 1;
  if (aUnknown && bUnknown) return 0;
  int r = CompareNoCase(WithCenturyPrefix(a.LastCompaction), WithCenturyPrefix(b.LastCompaction));
  if (r == 0) r = CompareDetailsByFile(a, b, d);
  return Directed(r, d);
}

// As the stamps' texts with their centuries compare: to the minute or to the
// second, as the column shows them.
int CompareDetailsByUpdate(const DetailRow& a, const DetailRow& b, SortDirection d) {
  int r = Sign(a.UpdateStampKey() - b.UpdateStampKey());
  if (r == 0) r = CompareDetailsByCompaction(a, b, d);
  return Directed(r, d);
}

int CompareDetailsBySize(const DetailRow& a, const DetailRow& b, SortDirection d) {
  return Directed(Sign(a.FileSize - b.FileSize), d);
}

// By the KB figure the column shows, so "*12KB" and "12KB" are equal.
int CompareDetailsByGain(const DetailRow& a, const DetailRow& b, SortDirection d) {
  int r = Sign(a.GainKilobytes() - b.GainKilobytes());
  if (r == 0) r = CompareDetailsBySize(a, b, d);
  return Directed(r, d);
}

void SortDetailRows(std::vector<DetailRow>& rows, DetailOrderKey key, SortDirection direction) {
  using Comparator = int (*)(const DetailRow&, const DetailRow&, SortDirection);
  static constexpr Comparator comparators[kDetailSortKeyCount] = {CompareDetailsByFile,       CompareDetailsByRoom,
                                                                  CompareDetailsByCompaction, CompareDetailsByUpdate,
                                                                  CompareDetailsBySize,       CompareDetailsByGain};
  Comparator compare = comparators[static_cast<int>(key)];
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const DetailRow& a, const DetailRow& b) { return compare(a, b, direction) < 0; });
}

const std::string& DetailSortKeyName(DetailOrderKey key) {
  static const std::string names[kDetailSortKeyCount] = {Sjis("ﾌｧｲﾙ名順"),     Sjis("会議室名順"),
                                                         Sjis("ｺﾝﾊﾟｸﾄ化日順"), Sjis("ﾌｧｲﾙの更新日時順"),
                                                         Sjis("ﾌｧｲﾙｻｲｽﾞ順"),   Sjis("ｺﾝﾊﾟｸﾄ化効果予測順")};
  return names[static_cast<int>(key)];
}

}  // namespace tessik

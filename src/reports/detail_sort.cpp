#include "reports/detail_sort.h"

#include <algorithm>
#include <string>

#include "platform/date_time.h"
#include "roomlogs/room_header.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

int Sign(long long v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

int Directed(int r, int descending) { return descending ? -r : r; }

bool IsUnknown(const std::string& compaction) { return compaction == UnknownCompactionDate(); }

long long KilobyteFigure(const std::string& gain) {
  std::string_view rest = gain;
  if (!rest.empty() && rest.front() == '*') rest.remove_prefix(1);
  if (rest.find("KB") == std::string_view::npos || rest.size() < 2) return 0;
  return LeadingInteger(rest.substr(0, rest.size() - 2));
}

}  // namespace

int CompareDetailsByFile(const DetailRow& a, const DetailRow& b, int descending) {
  std::string ua = UpperAscii(a.FileLabel);
  std::string ub = UpperAscii(b.FileLabel);
  bool aMe = ua.starts_with("ME"), aAr = ua.starts_with("AR");
  bool bMe = ub.starts_with("ME"), bAr = ub.starts_with("AR");
  if (aMe && bAr) return -1;
  if (bMe && aAr) return 1;
  return Directed(CompareNoCase(ua, ub), descending);
}

int CompareDetailsByRoom(const DetailRow& a, const DetailRow& b, int descending) {
  return Directed(CompareNoCase(a.RoomName, b.RoomName), descending);
}

int CompareDetailsByCompaction(const DetailRow& a, const DetailRow& b, int descending) {
  bool aUnknown = IsUnknown(a.LastCompaction), bUnknown = IsUnknown(b.LastCompaction);
  if (aUnknown && !bUnknown) return -1;
  if (bUnknown && !aUnknown) return 1;
  if (aUnknown && bUnknown) return 0;
  int r = CompareNoCase(WithCenturyPrefix(a.LastCompaction), WithCenturyPrefix(b.LastCompaction));
  if (r == 0) r = CompareDetailsByFile(a, b, descending);
  return Directed(r, descending);
}

int CompareDetailsByUpdate(const DetailRow& a, const DetailRow& b, int descending) {
  int r = CompareNoCase(WithCenturyPrefix(a.UpdateStamp), WithCenturyPrefix(b.UpdateStamp));
  if (r == 0) r = CompareDetailsByCompaction(a, b, descending);
  return Directed(r, descending);
}

int CompareDetailsBySize(const DetailRow& a, const DetailRow& b, int descending) {
  return Directed(Sign(LeadingInteger(a.FileSize) - LeadingInteger(b.FileSize)), descending);
}

int CompareDetailsByGain(const DetailRow& a, const DetailRow& b, int descending) {
  int r = Sign(KilobyteFigure(a.Gain) - KilobyteFigure(b.Gain));
  if (r == 0) r = CompareDetailsBySize(a, b, descending);
  return Directed(r, descending);
}

void SortDetailRows(std::vector<DetailRow>& rows, int key, bool descending) {
  using Comparator = int (*)(const DetailRow&, const DetailRow&, int);
  static constexpr Comparator comparators[kDetailSortKeyCount] = {CompareDetailsByFile,       CompareDetailsByRoom,
                                                                  CompareDetailsByCompaction, CompareDetailsByUpdate,
                                                                  CompareDetailsBySize,       CompareDetailsByGain};
  if (key < 0 || key >= kDetailSortKeyCount) return;
  Comparator compare = comparators[key];
  int d = descending ? 1 : 0;
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const DetailRow& a, const DetailRow& b) { return compare(a, b, d) < 0; });
}

}  // namespace tessik

namespace tessik {

const std::string& DetailSortKeyName(int key) {
  static const std::string names[kDetailSortKeyCount] = {Sjis("ﾌｧｲﾙ名順"),     Sjis("会議室名順"),
                                                         Sjis("ｺﾝﾊﾟｸﾄ化日順"), Sjis("ﾌｧｲﾙの更新日時順"),
                                                         Sjis("ﾌｧｲﾙｻｲｽﾞ順"),   Sjis("ｺﾝﾊﾟｸﾄ化効果予測順")};
  return names[key >= 0 && key < kDetailSortKeyCount ? key : 0];
}

}  // namespace tessik

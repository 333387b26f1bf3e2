#include "spacemap/compaction_age.h"

#include <algorithm>
#include <tuple>

#include "reports/compaction_day.h"
#include "text/codec.h"
#include "text/format.h"

namespace tessik {
namespace {

// Cool for a recent compaction, warm for an old one; dark text reads on all.
constexpr MapColour kBandColours[kAgeBandCount] = {
    {0x8F, 0xD1, 0x9E}, {0xCF, 0xE8, 0xA0}, {0xF6, 0xE0, 0x8A}, {0xF5, 0xB3, 0x6B}, {0xE8, 0x77, 0x6A}};
constexpr MapColour kUnknownColour{0xC4, 0xC4, 0xCC};

// The lower ends of the bands, in whole years.
constexpr int kBandStartYears[kAgeBandCount] = {0, 1, 5, 10, 20};

// The whole years from `from` to `to`, by the calendar; 0 when `from` is later.
int WholeYears(const DateTime& from, const DateTime& to) {
  int years = to.year - from.year;
  if (std::tie(to.month, to.day) < std::tie(from.month, from.day)) --years;
  return std::max(0, years);
}

}  // namespace

std::string HexColour(const MapColour& colour) {
  return Format("#%02x%02x%02x", colour.red, colour.green, colour.blue);
}

int CompactionAgeScale::BandOf(const DetailRow& row) const {
  DateTime day;
  if (!CompactionDay(row.LastCompaction, day)) return -1;
  const int years = now_.IsValid() ? WholeYears(day, now_) : 0;
  int band = 0;
  while (band + 1 < kAgeBandCount && years >= kBandStartYears[band + 1]) ++band;
  return band;
}

MapColour CompactionAgeScale::BandColour(int band) {
  return band < 0 || band >= kAgeBandCount ? kUnknownColour : kBandColours[band];
}

MapColour CompactionAgeScale::ColourOf(const DetailRow& row) const { return BandColour(BandOf(row)); }

std::string CompactionAgeScale::BandName(int band) {
  static const char* const kNames[kAgeBandCount] = {"1年未満", "1～5年", "5～10年", "10～20年", "20年以上"};
  return Sjis(band < 0 || band >= kAgeBandCount ? "(不明)" : kNames[band]);
}

}  // namespace tessik

#include "spacemap/compaction_age.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "reports/compaction_day.h"
#include "text/codec.h"
#include "text/format.h"

namespace tessik {
namespace {

int64_t DayNumber(const DateTime& t) {
  using namespace std::chrono;
  return sys_days(
             year_month_day(year(t.year), month(static_cast<unsigned>(t.month)), day(static_cast<unsigned>(t.day))))
      .time_since_epoch()
      .count();
}

// Cool for a recent compaction, warm for an old one; dark text reads on all.
constexpr MapColour kBandColours[kAgeBandCount] = {
    {0x8F, 0xD1, 0x9E}, {0xCF, 0xE8, 0xA0}, {0xF6, 0xE0, 0x8A}, {0xF5, 0xB3, 0x6B}, {0xE8, 0x77, 0x6A}};
constexpr MapColour kUnknownColour{0xC4, 0xC4, 0xCC};

}  // namespace

std::string HexColour(const MapColour& colour) {
  return Format("#%02x%02x%02x", colour.red, colour.green, colour.blue);
}

CompactionAgeScale::CompactionAgeScale(const std::vector<DetailRow>& rows, const DateTime& now)
    : today_(now.IsValid() ? DayNumber(now) : 0) {
  for (const auto& row : rows) {
    int64_t age = AgeInDays(row);
    if (age < 0) continue;
    youngestDays_ = youngestDays_ < 0 ? age : std::min(youngestDays_, age);
    oldestDays_ = std::max(oldestDays_, age);
  }
}

// A date after `now` counts as compacted today.
int64_t CompactionAgeScale::AgeInDays(const DetailRow& row) const {
  DateTime day;
  if (!CompactionDay(row.LastCompaction, day)) return -1;
  return std::max<int64_t>(0, today_ - DayNumber(day));
}

int CompactionAgeScale::BandOf(const DetailRow& row) const {
  int64_t age = AgeInDays(row);
  if (age < 0) return -1;
  int64_t span = oldestDays_ - youngestDays_;
  if (span <= 0) return 0;
  int64_t band = (age - youngestDays_) * kAgeBandCount / (span + 1);
  return static_cast<int>(std::clamp<int64_t>(band, 0, kAgeBandCount - 1));
}

MapColour CompactionAgeScale::BandColour(int band) {
  return band < 0 || band >= kAgeBandCount ? kUnknownColour : kBandColours[band];
}

MapColour CompactionAgeScale::ColourOf(const DetailRow& row) const { return BandColour(BandOf(row)); }

std::string CompactionAgeScale::YoungestText() const { return FormatAge(std::max<int64_t>(youngestDays_, 0)); }

std::string CompactionAgeScale::OldestText() const { return FormatAge(std::max<int64_t>(oldestDays_, 0)); }

std::string FormatAge(int64_t days) {
  static const std::string kDays = Sjis("日");
  static const std::string kMonths = Sjis("か月");
  static const std::string kYears = Sjis("年");
  if (days < 60) return std::to_string(days) + kDays;
  if (days < 730) return std::to_string(days / 30) + kMonths;
  // Cut, not rounded, so that an age never reads older than it is.
  const double years = static_cast<double>(days) / 365.25;
  if (years < 10) return Format("%.1f", std::floor(years * 10) / 10) + kYears;
  return std::to_string(static_cast<int64_t>(years)) + kYears;
}

}  // namespace tessik

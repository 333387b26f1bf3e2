#pragma once
// The colours of the space map: how long ago each log's room was last
// compacted, from the most recent compaction among the rows (cool) to the
// oldest (warm), in five steps, with a colour of its own for "(不明)".

#include <cstdint>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "reports/detail_row.h"

namespace tessik {

struct MapColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  friend bool operator==(const MapColour&, const MapColour&) = default;
};

// "#rrggbb".
std::string HexColour(const MapColour& colour);

inline constexpr int kAgeBandCount = 5;

class CompactionAgeScale {
 public:
  CompactionAgeScale() = default;
  // The range of ages among the rows' compaction dates, as of `now`.
  CompactionAgeScale(const std::vector<DetailRow>& rows, const DateTime& now);

  // 0 (most recent) to kAgeBandCount - 1 (oldest); -1 without a date.
  int BandOf(const DetailRow& row) const;
  MapColour ColourOf(const DetailRow& row) const;

  static MapColour BandColour(int band);  // -1: the colour of "(不明)"
  bool HasDates() const { return youngestDays_ >= 0; }
  // The ages at the two ends of the scale, as the legend writes them
  // ("12日", "5か月", "3.5年", "25年"; CP932).
  std::string YoungestText() const;
  std::string OldestText() const;

 private:
  int64_t AgeInDays(const DetailRow& row) const;  // -1 without a date

  int64_t today_ = 0;
  int64_t youngestDays_ = -1;
  int64_t oldestDays_ = -1;
};

// An age in days as the legend writes it (CP932).
std::string FormatAge(int64_t days);

}  // namespace tessik

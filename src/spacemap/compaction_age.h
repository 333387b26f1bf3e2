#pragma once
// The colours of the space map: how long ago each log's room was last
// compacted, in fixed bands of whole years (under 1, 1 to 5, 5 to 10, 10 to
// 20, 20 and more), from cool for a recent compaction to warm for an old one,
// with a colour of its own for "(不明)". The bands are the same whatever rows
// are shown, so a colour means the same age in every map.

#include <cstdint>
#include <string>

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
  // Ages as of `now`.
  explicit CompactionAgeScale(const DateTime& now) : now_(now) {}

  // 0 (compacted less than a year ago) to kAgeBandCount - 1 (20 years ago
  // or more); -1 without a date. A date after `now` counts as today.
  int BandOf(const DetailRow& row) const;
  MapColour ColourOf(const DetailRow& row) const;

  static MapColour BandColour(int band);  // -1: the colour of "(不明)"
  // The band as the legend names it ("1年未満", "1～5年", …; "(不明)" for
  // -1; CP932).
  static std::string BandName(int band);

 private:
  DateTime now_;
};

}  // namespace tessik

#include "spacemap/compaction_age.h"

#include <gtest/gtest.h>

#include <set>

#include "text/codec.h"

namespace tessik {
namespace {

DetailRow Compacted(const char* shown) {
  DetailRow row;
  row.LastCompaction = Sjis(shown);
  return row;
}

// The bands are whole years by the calendar, the same whatever else is
// shown: a map whose logs were all compacted on one day long ago is all warm.
TEST(CompactionAgeScale, FixedBandsOfWholeYears) {
  const CompactionAgeScale scale(MakeDateTime(2026, 6, 15, 12));
  struct Case {
    const char* compacted;
    int band;
  };
  for (const Case& c : {
           Case{"26/06/15", 0}, Case{"25/06/16", 0},  // a day short of a year
           Case{"25/06/15", 1}, Case{"21/06/16", 1}, Case{"21/06/15", 2}, Case{"16/06/16", 2}, Case{"16/06/15", 3},
           Case{"06/06/16", 3}, Case{"06/06/15", 4}, Case{"97/01/01", 4}, Case{"30/01/01", 0},  // after now: today
           Case{"(不明)", -1}, Case{"97/13/01", -1},                                            // no calendar day
       })
    EXPECT_EQ(scale.BandOf(Compacted(c.compacted)), c.band) << c.compacted;

  std::vector<DetailRow> sameDay = {Compacted("01/03/04"), Compacted("01/03/04")};
  EXPECT_EQ(scale.BandOf(sameDay[0]), kAgeBandCount - 1);
  EXPECT_EQ(scale.ColourOf(Compacted("(不明)")), CompactionAgeScale::BandColour(-1));
}

TEST(CompactionAgeScale, EveryBandHasItsColourAndName) {
  std::set<std::string> colours, names;
  for (int band = -1; band < kAgeBandCount; ++band) {
    colours.insert(HexColour(CompactionAgeScale::BandColour(band)));
    names.insert(Cp932ToUtf8(CompactionAgeScale::BandName(band)));
  }
  EXPECT_EQ(colours.size(), size_t{kAgeBandCount + 1});
  EXPECT_EQ(names, (std::set<std::string>{"1年未満", "1～5年", "5～10年", "10～20年", "20年以上", "(不明)"}));
}

}  // namespace
}  // namespace tessik

#include "spacemap/compaction_age.h"

#include <gtest/gtest.h>

#include "text/codec.h"

namespace tessik {
namespace {

DetailRow Compacted(const char* shown) {
  DetailRow row;
  row.LastCompaction = Sjis(shown);
  return row;
}

TEST(CompactionAgeScale, FromTheMostRecentToTheOldestCompaction) {
  // As of 2001/01/01: 00/12/22 is 10 days old, 97/01/01 four years.
  std::vector<DetailRow> rows = {Compacted("00/12/22"), Compacted("99/01/01"), Compacted("97/01/01"),
                                 Compacted("(不明)"), Compacted("97/13/01")};
  CompactionAgeScale scale(rows, MakeDateTime(2001, 1, 1, 12));
  EXPECT_EQ(scale.BandOf(rows[0]), 0);
  EXPECT_EQ(scale.BandOf(rows[1]), 2);
  EXPECT_EQ(scale.BandOf(rows[2]), kAgeBandCount - 1);
  EXPECT_EQ(scale.BandOf(rows[3]), -1);
  EXPECT_EQ(scale.BandOf(rows[4]), -1);  // no calendar date
  EXPECT_EQ(scale.ColourOf(rows[3]), CompactionAgeScale::BandColour(-1));
  EXPECT_NE(scale.ColourOf(rows[0]), scale.ColourOf(rows[2]));
  EXPECT_EQ(scale.YoungestText(), Sjis("10日"));
  EXPECT_EQ(scale.OldestText(), Sjis("4.0年"));
}

TEST(CompactionAgeScale, OneAgeOrNoneAtAll) {
  std::vector<DetailRow> same = {Compacted("99/05/05"), Compacted("99/05/05")};
  CompactionAgeScale scale(same, MakeDateTime(1999, 6, 1));
  EXPECT_EQ(scale.BandOf(same[0]), 0);
  EXPECT_TRUE(scale.HasDates());

  std::vector<DetailRow> unknown = {Compacted("(不明)")};
  EXPECT_FALSE(CompactionAgeScale(unknown, MakeDateTime(1999, 6, 1)).HasDates());

  // A date after now counts as today.
  std::vector<DetailRow> future = {Compacted("05/01/01")};
  CompactionAgeScale ahead(future, MakeDateTime(2001, 1, 1));
  EXPECT_EQ(ahead.BandOf(future[0]), 0);
  EXPECT_EQ(ahead.YoungestText(), Sjis("0日"));
}

TEST(FormatAge, DaysMonthsYears) {
  struct Case {
    int64_t days;
    const char* text;
  };
  for (const Case& c : {Case{0, "0日"}, Case{59, "59日"}, Case{60, "2か月"}, Case{729, "24か月"}, Case{730, "1.9年"},
                        Case{1400, "3.8年"}, Case{3652, "9.9年"}, Case{3653, "10年"}, Case{10000, "27年"}})
    EXPECT_EQ(FormatAge(c.days), Sjis(c.text)) << c.days;
}

}  // namespace
}  // namespace tessik

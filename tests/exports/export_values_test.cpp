#include "exports/export_values.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "exports/detail_exports.h"
#include "support/csv_reader.h"
#include "text/codec.h"

namespace tessik {
namespace {

TEST(ExportCompactionDate, IsoDayOrNothingOrAsItReads) {
  struct Case {
    const char* shown;
    const char* exported;
  };
  for (const Case& c : {Case{"97/01/23", "1997-01-23"}, Case{"86/12/31", "2086-12-31"}, Case{"00/02/29", "2000-02-29"},
                        Case{"(不明)", ""}, Case{"97/13/01", "97/13/01"}, Case{"99/02/29", "99/02/29"}})
    EXPECT_EQ(ExportCompactionDate(Sjis(c.shown)), c.exported) << c.shown;
}

TEST(ExportValues, TextsAndTimes) {
  EXPECT_EQ(IsoDateTime(MakeDateTime(2026, 12, 13, 0, 52, 44)), "2026-12-13T00:52:44");
  EXPECT_EQ(ExportRoomName(Sjis(">雑談 ")), ">雑談");
  EXPECT_EQ(ExportRoomName(" "), "");
  EXPECT_EQ(ExportText(Sjis("PATIO\\ソフト")), "PATIO\\ソフト");  // ソ ends in the byte of "\"
}

// Names that are not Shift-JIS: every bad byte shows as U+FFFD, the rest of
// the name stays, and both exports stay readable.
TEST(ExportValues, NamesThatAreNotShiftJisKeepTheirPlace) {
  DetailRow row;
  row.Forum = "F\xFF";
  row.FileLabel = "F\xFF MES_01.LOG";
  row.RoomName = Sjis("雑談") + "\x82";  // a double-byte name cut after its first byte
  row.LastCompaction = "97/01/23";
  row.FileSize = 10;
  row.RetainedBytes = 10;

  const std::string replacement = "\xEF\xBF\xBD";
  testing::CsvRecords records;
  std::string error;
  ASSERT_TRUE(testing::ReadCsv(DetailCsv({row}), records, error)) << error;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1][0], "F" + replacement);
  EXPECT_EQ(records[1][1], "MES_01.LOG");
  EXPECT_EQ(records[1][2], "雑談" + replacement);

  auto json = nlohmann::json::parse(DetailJson({row.Forum}, {row}, MakeDateTime(2001, 1, 1)));
  EXPECT_EQ(json["forums"][0], "F" + replacement);
  EXPECT_EQ(json["logs"][0]["room"], "雑談" + replacement);
  EXPECT_EQ(json["logs"][0]["file"], "MES_01.LOG");
}

}  // namespace
}  // namespace tessik

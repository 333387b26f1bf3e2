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
    for (ExportForm form : {ExportForm::kJson, ExportForm::kCsv})
      EXPECT_EQ(ExportCompactionDate(Sjis(c.shown), form), c.exported) << c.shown;
}

TEST(ExportValues, TextsAndTimes) {
  EXPECT_EQ(IsoDateTime(MakeDateTime(2026, 12, 13, 0, 52, 44)), "2026-12-13T00:52:44");
  for (ExportForm form : {ExportForm::kJson, ExportForm::kCsv}) {
    EXPECT_EQ(ExportRoomName(Sjis(">雑談 "), form), ">雑談");
    EXPECT_EQ(ExportRoomName(" ", form), "");
    EXPECT_EQ(ExportText(Sjis("PATIO\\ソフト"), form), "PATIO\\ソフト");  // ソ ends in the byte of "\"
  }
}

// A text in each form: JSON keeps every character, a CSV cell shows each
// control character as the text report does on a terminal and guards what a
// spreadsheet would take for a formula; both end a name at a zero byte, as
// the text report does.
TEST(ExportValues, TextsThatCouldActOnATerminalOrASpreadsheet) {
  struct Case {
    std::string cp932, json, csv;
  };
  const std::vector<Case> cases = {
      {"x\x1B]0;PWNED\x07\x1B[2J", "x\x1B]0;PWNED\x07\x1B[2J", "x\\x1B]0;PWNED\\x07\\x1B[2J"},
      {"two\r\nlines\x7F", "two\r\nlines\x7F", "two\\x0D\\x0Alines\\x7F"},
      {"\tname", "\tname", "\\x09name"},
      {"=HYPERLINK(\"http://evil.example/\",\"x\")", "=HYPERLINK(\"http://evil.example/\",\"x\")",
       "'=HYPERLINK(\"http://evil.example/\",\"x\")"},
      {"-" + Sjis("雑談"), "-雑談", "'-雑談"},
      {std::string("ab\0cd", 5), "ab", "ab"},
      {std::string("\0=1", 3), "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExportText(c.cp932, ExportForm::kJson), c.json) << c.csv;
    EXPECT_EQ(ExportText(c.cp932, ExportForm::kCsv), c.csv) << c.csv;
  }
  EXPECT_EQ(ExportRoomName(std::string(">ab \0cd ", 8), ExportForm::kCsv), ">ab");
  EXPECT_EQ(ExportRoomName(std::string(">ab \0cd ", 8), ExportForm::kJson), ">ab");
}

// A detail row with such names: the CSV holds no control byte but the CR LF
// after each record, its names guarded and escaped, its figures as numbers
// (a negative gain stays a number); the JSON holds the names exactly.
TEST(ExportValues, ADetailRowWithHostileNames) {
  DetailRow row;
  row.Forum = "PATIO\\x\x1B]0;PWNED\x07\x1B[2J";
  row.FileLabel = row.Forum + " MES_01.LOG";
  row.RoomName = "=HYPERLINK(\"http://evil.example/\",\"x\")\x07";
  row.LastCompaction = "97/01/23";
  row.FileSize = 1000;
  row.RetainedBytes = 5096;
  row.ClusterSize = 4096;

  const std::string csv = DetailCsv({row});
  for (size_t i = 0; i < csv.size(); ++i) {
    const auto byte = static_cast<unsigned char>(csv[i]);
    if (byte == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n')
      ++i;
    else
      EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "byte " << i << ": " << int(byte);
  }
  testing::CsvRecords records;
  std::string error;
  ASSERT_TRUE(testing::ReadCsv(csv, records, error)) << error;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1][0], "PATIO\\x\\x1B]0;PWNED\\x07\\x1B[2J");
  EXPECT_EQ(records[1][2], "'=HYPERLINK(\"http://evil.example/\",\"x\")\\x07");
  EXPECT_EQ(records[1][7], "-4096");
  EXPECT_EQ(records[1][8], "-1");

  auto json = nlohmann::json::parse(DetailJson({row.Forum}, {row}, MakeDateTime(2001, 1, 1)));
  EXPECT_EQ(json["forums"][0], "PATIO\\x\x1B]0;PWNED\x07\x1B[2J");
  EXPECT_EQ(json["logs"][0]["forum"], "PATIO\\x\x1B]0;PWNED\x07\x1B[2J");
  EXPECT_EQ(json["logs"][0]["room"], "=HYPERLINK(\"http://evil.example/\",\"x\")\x07");
  EXPECT_EQ(json["logs"][0]["gainBytes"], -4096);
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

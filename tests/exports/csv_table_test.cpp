#include "exports/csv_table.h"

#include <gtest/gtest.h>

#include "support/csv_reader.h"

namespace tessik {
namespace {

using testing::CsvRecords;
using testing::ReadCsv;

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
  struct Case {
    const char* field;
    const char* written;
  };
  for (const Case& c : {Case{"", ""}, Case{"MES_01.LOG", "MES_01.LOG"}, Case{"a,b", "\"a,b\""},
                        Case{"say \"hi\"", "\"say \"\"hi\"\"\""}, Case{"two\r\nlines", "\"two\r\nlines\""},
                        Case{"lf\nonly", "\"lf\nonly\""}, Case{" lead", "\" lead\""}, Case{"trail ", "\"trail \""},
                        Case{"in side", "in side"}, Case{"雑談", "雑談"}})
    EXPECT_EQ(CsvField(c.field), c.written) << c.field;
}

// A text a spreadsheet would take for a formula starts with an apostrophe;
// nothing else changes.
TEST(CsvTextCell, GuardsWhatASpreadsheetWouldTakeForAFormula) {
  struct Case {
    const char* text;
    const char* cell;
  };
  for (const Case& c :
       {Case{"=HYPERLINK(\"http://evil.example/\",\"x\")", "'=HYPERLINK(\"http://evil.example/\",\"x\")"},
        Case{"+1", "'+1"}, Case{"-2", "'-2"}, Case{"@SUM(A1:A2)", "'@SUM(A1:A2)"}, Case{"\tcmd", "'\tcmd"},
        Case{"\rcmd", "'\rcmd"}, Case{"", ""}, Case{"a=b", "a=b"}, Case{"'quoted", "'quoted"}, Case{" =1", " =1"},
        Case{"雑談", "雑談"}})
    EXPECT_EQ(CsvTextCell(c.text), c.cell) << c.text;
}

// What is written reads back field for field, blanks, quotes and line breaks
// included, with a byte-order mark in front and CR LF after every record.
TEST(CsvTable, ReadsBackAsWritten) {
  CsvTable table({"forum", "room"});
  std::vector<std::vector<std::string>> rows = {
      {"FXYZ", " 雑談, \"その他\" "}, {"PATIO\\日記", "two\r\nlines"}, {"", ""}};
  for (const auto& row : rows) table.AddRecord(row);

  const std::string& bytes = table.Bytes();
  EXPECT_TRUE(
      bytes.starts_with("\xEF\xBB\xBF"
                        "forum,room\r\n"));
  EXPECT_TRUE(bytes.ends_with(",\r\n"));
  CsvRecords records;
  std::string error;
  ASSERT_TRUE(ReadCsv(bytes, records, error)) << error;
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"forum", "room"}));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(records[i + 1], rows[i]);
}

}  // namespace
}  // namespace tessik

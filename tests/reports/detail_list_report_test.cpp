#include "reports/detail_list_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/errors.h"
#include "reports/report_file.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

TEST(DetailReport, LinesAreTheFixedColumns) {
  std::vector<DetailRow> rows(2);
  rows[0] = {"MES_01.LOG",
             Sjis(">雑談室 "),
             "97/01/23",
             MakeDateTime(2001, 2, 3, 4, 5, 6),
             UpdateStampForm::kDashesToTheMinute,
             12345,
             10000,
             4096};  // "*3KB"
  rows[1] = {Sjis("PATIO\\日記 MES_01.LOG"),
             std::string(45, 'x'),
             Sjis("(不明)"),
             MakeDateTime(2001, 2, 3, 4, 5, 6),
             UpdateStampForm::kSlashesToTheSecond,
             7,
             7,
             4096};  // "0"
  auto lines = DetailListReportLines("F1234", MakeDateTime(2001, 2, 3, 4, 5, 6), DetailOrderKey::kFile, rows);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "F1234 -01-02-03 04:05- :" + Sjis("ﾌｧｲﾙ名順"));
  EXPECT_EQ(lines[2], "MES_01.LOG            " + Sjis(">雑談室 ") + std::string(41 - 8, ' ') + " 97/01/23 " +
                          "01-02-03 04:05    12345  *3KB");
  EXPECT_EQ(lines[2].size(), 102u);  // 14-byte stamps end under the heading
  EXPECT_EQ(lines[3], Sjis("日記 MES_01.LOG") + std::string(21 - 15, ' ') + " " + std::string(41, 'x') + " " +
                          Sjis("(不明)") + "   01/02/03 04:05:06        7     0");
}

// The room column takes the first 41 bytes of the name, even when the 41st
// is the first byte of a double-byte character: its second byte is dropped
// and the blank of the next column follows.
TEST(DetailReport, RoomNameIsCutAt41BytesInsideADoubleByteCharacter) {
  const std::string kai = Sjis("会");
  ASSERT_EQ(kai.size(), 2u);
  std::vector<DetailRow> rows(1);
  rows[0] = {"MES_01.LOG",
             std::string(40, 'x') + kai + "y",
             "97/01/23",
             MakeDateTime(2001, 2, 3, 4, 5, 6),
             UpdateStampForm::kDashesToTheMinute,
             7,
             7,
             4096};
  auto lines = DetailListReportLines("F1234", MakeDateTime(2001, 2, 3, 4, 5, 6), DetailOrderKey::kFile, rows);
  ASSERT_EQ(lines.size(), 3u);
  const std::string& line = lines[2];
  EXPECT_EQ(line.substr(22, 41), std::string(40, 'x') + kai[0]);
  EXPECT_EQ(line.substr(63, 10), " 97/01/23 ");
  EXPECT_EQ(line.size(), 102u);
}

TEST(DetailReport, SavedWithCrLfAndAMissingFolderFails) {
  testing::TempDir dir;
  WriteReportFile(dir / "r.txt", {"a", "b"});
  EXPECT_EQ(testing::ReadBytes(dir / "r.txt"), "a\r\nb\r\n");
  EXPECT_THROW(WriteReportFile(dir / "missing/r.txt", {"a"}), Error);
}

// The chosen name is written as it stands: a link keeps pointing at its file,
// which gets the new report in place of the old one.
TEST(DetailReport, SavedThroughALinkToTheChosenFile) {
  testing::TempDir dir;
  testing::WriteBytes(dir / "old.txt", "an older and longer report\r\n");
  ASSERT_EQ(::symlink("old.txt", (dir / "link.txt").c_str()), 0);
  WriteReportFile(dir / "link.txt", {"new"});
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
  EXPECT_EQ(testing::ReadBytes(dir / "old.txt"), "new\r\n");
}

// A report that cannot be written whole (the disk full half-way) leaves the
// old report as it was, and no new or temporary file beside it.
TEST(DetailReport, FailedSaveKeepsTheOldReport) {
  testing::TempDir dir;
  testing::WriteBytes(dir / "old.txt", "the old report\r\n");
  const std::vector<std::string> lines(100, std::string(70, 'x'));
  for (const char* name : {"old.txt", "new.txt"}) {
    const std::string error = testing::ErrorInChild([&] { WriteReportFile(dir / name, lines); }, 1000);
    EXPECT_EQ(error, FileErrorText(EFBIG, dir / name));
  }
  EXPECT_EQ(testing::ReadBytes(dir / "old.txt"), "the old report\r\n");
  EXPECT_EQ(testing::NamesIn(dir.path()), std::vector<std::string>{"old.txt"});
}

}  // namespace
}  // namespace tessik

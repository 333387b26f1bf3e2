#include "reports/compaction_reports.h"

#include <gtest/gtest.h>

#include "fixtures/log_builder.h"
#include "hoststore/forum_scan.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using fixtures::LogBuilder;
using testing::TempDir;
using testing::WriteBytes;

const DateTime kDay = MakeDateTime(2001, 2, 3, 4, 5, 6);

TEST(RoomListReport, FixedColumnsAndUnknownDate) {
  std::vector<RoomLogEntry> rows = {
      {"MES_01.LOG", std::string(45, 'n'), "97/01/23", "01/02/03", "", {}, 0},
      {"AR_00001.LOG", "", Sjis("(不明)"), "99/12/31", "", {}, 0},
  };
  auto lines = RoomListReportLines(Sjis("PATIO\\日記"), rows);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], Sjis("PATIO\\日記"));
  EXPECT_EQ(lines[1].size(), 77u);
  EXPECT_EQ(lines[2], "MES_01.LOG   " + std::string(41, 'n') + " 97/01/23    01/02/03");
  EXPECT_EQ(lines[3], "AR_00001.LOG " + std::string(41, ' ') + " " + Sjis("(不明)") + "      99/12/31");
  EXPECT_EQ(lines[2].size(), 75u);
}

TEST(CheckedForumsReport, ReadsEveryCheckedForumAfresh) {
  TempDir dir;
  const std::string log = dir / "LOG/";
  // The host writes "Mes_01.LOG"; the index names a room whatever the case of its file.
  WriteBytes(log + "FXYZ/mes_02.log", LogBuilder().RoomHeader(2, "Second", MakeDateTime(1998, 3, 4)).Bytes(),
             MakeDateTime(2000, 1, 1, 12));
  WriteBytes(log + "FXYZ/Mes_01.LOG", "no header\r\n", MakeDateTime(1999, 5, 6, 12));
  WriteBytes(log + "FXYZ/MES_03.LOG", LogBuilder().RoomHeader(3, "Third", MakeDateTime(1998, 3, 5)).Bytes(),
             MakeDateTime(2000, 1, 2, 12));
  WriteBytes(log + "FXYZ/mes_04.log", LogBuilder().RoomHeader(4, "Fourth", MakeDateTime(1998, 3, 6)).Bytes(),
             MakeDateTime(2000, 1, 3, 12));
  WriteBytes(log + "FXYZ/AR_00001.LOG", "", MakeDateTime(1999, 5, 7, 12));
  WriteBytes(log + "FXYZ/MES.LOG", Sjis("番号　発言 (未読) 　最新　　会議室名\r\n 1") + std::string(26, '.') +
                                       "Index name\r\n02" + std::string(26, '.') + "Index two\r\n 3" +
                                       std::string(26, '.') + "Index three\r\n");
  WriteBytes(log + "FXYZ/ARLIST.DAT", "1,N,AR_00001.LOG,\"Archive\"\r\n");
  testing::MakeFolder(log + "EMPTY");
  std::vector<ForumEntry> forums = {{"FXYZ", "", true}, {"OTHER", "", false}, {"EMPTY", "", true}};

  auto lines = CheckedForumsReportLines(LocalFileSystem(), log, forums, kDay);
  const std::string heading = lines[3];
  std::vector<std::string> expected = {
      "+++ 2001/02/03 04:05:06" + Sjis(" 現在 の状況 +++"),
      "",
      "FXYZ",
      heading,
      "MES_01.LOG   Index name" + std::string(30, ' ') + " " + Sjis("(不明)") + "      99/05/06",
      "MES_02.LOG   Index two" + std::string(31, ' ') + " 98/03/04    00/01/01",
      "MES_03.LOG   Index three" + std::string(29, ' ') + " 98/03/05    00/01/02",
      "MES_04.LOG   >Fourth" + std::string(33, ' ') + " 98/03/06    00/01/03",
      "AR_00001.LOG Archive" + std::string(33, ' ') + " " + Sjis("(不明)") + "      99/05/07",
      "",
      "EMPTY",
      heading,
      "",
      " -- end -- ",
  };
  EXPECT_EQ(lines, expected);
}

// Every checked forum is read from its own folder, and a log's header is
// read by its place below the log folder: PATIOs whose names Shift-JIS lacks
// show the same and are each listed once; the store itself lies in a folder
// named "Patio", where ordinary forums keep their own header form.
TEST(CheckedForumsReport, EachForumFromItsOwnFolderWithTheHeaderOfItsPlace) {
  TempDir dir;
  const std::string log = dir / "Patio/LOG/";
  const std::string patioHeader = LogBuilder().PatioHeader("Garden", MakeDateTime(1997, 1, 2)).Bytes();
  WriteBytes(log + "FXYZ/MES_01.LOG",
             patioHeader + LogBuilder().RoomHeader(1, "Room", MakeDateTime(1998, 3, 4)).Bytes(),
             MakeDateTime(2000, 1, 1, 12));
  WriteBytes(log + "PATIO/é/MES_01.LOG", LogBuilder().PatioHeader("E", MakeDateTime(1999, 1, 1)).Bytes(),
             MakeDateTime(2000, 1, 2, 12));
  WriteBytes(log + "PATIO/ü/MES_02.LOG", LogBuilder().PatioHeader("U", MakeDateTime(1999, 2, 2)).Bytes(),
             MakeDateTime(2000, 1, 3, 12));
  std::vector<ForumEntry> forums = ScanForums(LocalFileSystem(), log, "", true);
  ASSERT_EQ(forums.size(), 3u);
  for (auto& forum : forums) forum.Checked = true;

  auto lines = CheckedForumsReportLines(LocalFileSystem(), log, forums, kDay);
  const std::string heading = lines[3];
  std::vector<std::string> expected = {
      "+++ 2001/02/03 04:05:06" + Sjis(" 現在 の状況 +++"),
      "",
      "FXYZ",
      heading,
      "MES_01.LOG   >Room" + std::string(35, ' ') + " 98/03/04    00/01/01",
      "",
      "PATIO\\?",
      heading,
      "MES_01.LOG   " + std::string(40, ' ') + " 99/01/01    00/01/02",
      "",
      "PATIO\\?",
      heading,
      "MES_02.LOG   " + std::string(40, ' ') + " 99/02/02    00/01/03",
      "",
      " -- end -- ",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace tessik

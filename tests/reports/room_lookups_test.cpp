#include "reports/room_lookups.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

std::vector<std::string> IndexLines() {
  return {
      Sjis("ＭＥＳ．ＬＯＧ 会議室一覧"),
      " 1  123 (  0)  97/01/01   before the heading",
      Sjis("番号　発言 (未読) 　最新　　会議室名"),
      Sjis("＞ 5 this line is no index line"),
      " 5" + std::string(26, '.') + Sjis("雑談室") + "  \t",
      "15" + std::string(26, '.') + "Fifteen",
      "05" + std::string(26, '.') + "Second five",
      "07 short",
  };
}

TEST(RoomLookups, IndexNamesMatchTheRoomNumber) {
  auto lines = IndexLines();
  EXPECT_EQ(FindIndexRoomName(lines, "MES_05.LOG"), Sjis("雑談室"));  // the first match, trimmed
  EXPECT_EQ(FindIndexRoomName(lines, "MES_15.LOG"), "Fifteen");
  EXPECT_EQ(FindIndexRoomName(lines, "MES_07.LOG"), "");  // shorter than 29 bytes
  EXPECT_EQ(FindIndexRoomName(lines, "MES_01.LOG"), "");  // only before the heading
  lines.erase(lines.begin() + 2);                         // no heading: no names at all
  EXPECT_EQ(FindIndexRoomName(lines, "MES_15.LOG"), "");
}

TEST(RoomLookups, ArlistTitles) {
  std::vector<std::string> lines = {"1,X,AR_00001.LOG,\"not this\"", "2,N,ar_00001.log,\"" + Sjis("過去ログ") + "\"",
                                    "3,N,AR_00002.LOG,\"\"", "4,N,AR_00003.LOG \"no comma quote\""};
  EXPECT_EQ(FindArlistTitle(lines, "AR_00001.LOG"), Sjis("過去ログ"));
  EXPECT_EQ(FindArlistTitle(lines, "AR_00002.LOG"), "");
  EXPECT_EQ(FindArlistTitle(lines, "AR_00003.LOG"), "");
}

// Read from the forum's own files in one pass, every log gets the name the
// lookup in the whole list of lines gives it.
TEST(RoomLookups, OnePassOverTheFilesGivesEachLogItsName) {
  testing::TempDir dir;
  auto join = [](const std::vector<std::string>& lines, const char* end) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + end;
    return bytes;
  };
  const std::vector<std::string> index = IndexLines();
  const std::vector<std::string> arlist = {"1,N,AR_00001.LOG,\"one\"", "2,N,ar_00001.log,\"again\"",
                                           "3,N,AR_00002.LOG,\"\"", "4,N,AR_00002.LOG,\"not the first\""};
  testing::WriteBytes(dir / "mes.log", join(index, "\r\n"));
  testing::WriteBytes(dir / "ARLIST.DAT", join(arlist, "\n"));
  const std::vector<std::string> rooms = {"MES_05.LOG", "MES_15.LOG", "Mes_07.LOG", "MES_01.LOG", "MES_05.LOG"};
  const std::vector<std::string> archives = {"AR_00002.LOG", "ar_00001.log", "AR_00009.LOG"};
  std::vector<std::string> roomNames, archiveTitles;
  for (const std::string& room : rooms) roomNames.push_back(FindIndexRoomName(index, room));
  for (const std::string& archive : archives) archiveTitles.push_back(FindArlistTitle(arlist, archive));
  EXPECT_EQ(FindIndexRoomNames(LocalFileSystem(), dir.path(), rooms), roomNames);
  EXPECT_EQ(FindArlistTitles(LocalFileSystem(), dir.path(), archives), archiveTitles);
  EXPECT_EQ(archiveTitles, (std::vector<std::string>{"", "one", ""}));
  EXPECT_EQ(FindIndexRoomNames(LocalFileSystem(), dir / "none/", rooms), std::vector<std::string>(rooms.size()));
}

TEST(RoomLookups, RoomColumnAndCompactionColumn) {
  const std::string header = "- MES(01):" + Sjis("雑談室") + " 97/01/23 -";
  const std::string name45(45, 'n');
  EXPECT_EQ(ReportRoomColumn("mes_01.log", name45, header), "MES_01.LOG   " + std::string(40, 'n') + " ");
  EXPECT_EQ(ReportRoomColumn("MES_01.LOG", "", header),
            "MES_01.LOG   >" + Sjis("雑談室") + " " + std::string(40 - 8, ' ') + " ");
  EXPECT_EQ(ReportRoomColumn("MES_01.LOG", "", ""), "MES_01.LOG   " + std::string(41, ' '));
  EXPECT_EQ(ReportRoomColumn("MES_0123456789.LOG", "", "").size(), 18u + 1 + 41);
  EXPECT_EQ(CompactionColumn(header), "97/01/23");
  EXPECT_EQ(CompactionColumn("- MES(01):x 1997/01/23 -"), "97/01/23");
  EXPECT_EQ(CompactionColumn(""), Sjis("(不明)") + "  ");
  EXPECT_EQ(BulkRoomName("", ""), " ");
}

}  // namespace
}  // namespace tessik

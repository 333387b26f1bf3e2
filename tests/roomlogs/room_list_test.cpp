#include "roomlogs/room_list.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

const std::string kIndexHeading = Sjis("番号　発言 (未読) 　最新　　会議室名");

// An index line: room number in bytes 1-2, the counts up to byte 28, then the name.
std::string IndexLine(std::string_view number, std::string_view name) {
  std::string line(number);
  line += "   120 (  3)  99/12/31     ";
  line.resize(28, ' ');
  return line + std::string(name) + "    ";
}

std::vector<std::string> Column(const std::vector<RoomLogEntry>& rows, std::string RoomLogEntry::*field) {
  std::vector<std::string> values;
  for (const auto& row : rows) values.push_back(row.*field);
  return values;
}

TEST(RoomList, ListsRoomsThenArchivesWithHeaderNamesAndDates) {
  testing::TempDir dir;
  const DateTime modified = MakeDateTime(2003, 4, 5, 6, 7, 8);
  testing::WriteBytes(dir / "mes_01.log", "- MES(01):Lounge room 99/12/31 -\r\nbody\r\n", modified);
  testing::WriteBytes(dir / "MES_10.LOG", "no header here\r\n", modified);
  testing::WriteBytes(dir / "Ar_00001.Log", "- MES(03):Old talk 2001/02/03 -\r\n", modified);
  testing::WriteBytes(dir / "MES_1.LOG", "- MES(01):Lounge room 99/12/31 -\r\n");
  testing::WriteBytes(dir / "MES_123.LOG", "- MES(01):Lounge room 99/12/31 -\r\n");
  testing::WriteBytes(dir / ".MES_02.LOG", "- MES(01):Lounge room 99/12/31 -\r\n");
  testing::MakeFolder(dir / "MES_05.LOG");

  auto rows = ListRoomLogFiles(LocalFileSystem(), dir.path(), LogPlace::kForum);
  using Texts = std::vector<std::string>;
  EXPECT_EQ(Column(rows, &RoomLogEntry::FileName), (Texts{"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG"}));
  EXPECT_EQ(Column(rows, &RoomLogEntry::RoomName), (Texts{">Lounge room ", "", ">Old talk "}));
  EXPECT_EQ(Column(rows, &RoomLogEntry::LastCompaction), (Texts{"99/12/31", Sjis("(不明)"), "01/02/03"}));
  EXPECT_EQ(Column(rows, &RoomLogEntry::LastUpdate), (Texts{"03/04/05", "03/04/05", "03/04/05"}));
  EXPECT_EQ(rows[0].Path, dir / "mes_01.log");
  EXPECT_EQ(rows[0].Modified, modified);
  EXPECT_EQ(rows[1].Size, 16);
}

TEST(RoomList, IndexNamesMatchRoomNumbers) {
  const struct {
    std::string number;
    bool names;
  } cases[] = {{" 3", true}, {"03", true}, {"3 ", false}, {"13", false}};
  for (const auto& c : cases) {
    testing::TempDir dir;
    testing::WriteBytes(dir / "MES_03.LOG", "");
    std::string content = IndexLine(" 3", "Before heading") + "\r\n" + kIndexHeading + " extra\r\n" + Sjis("＞") +
                          IndexLine("3", "marked") + "\r\n" + IndexLine(c.number, "Room three") + "\r\n";
    testing::WriteBytes(dir / "mes.log", content);
    auto rows = ListRoomLogFiles(LocalFileSystem(), dir.path(), LogPlace::kForum);
    ApplyMesIndexNames(LocalFileSystem(), dir.path(), rows);
    EXPECT_EQ(rows.at(0).RoomName, c.names ? "Room three" : "") << '[' << c.number << ']';
  }
}

TEST(RoomList, IndexNameReplacesHeaderNameOfFirstMatchOnly) {
  testing::TempDir dir;
  testing::WriteBytes(dir / "MES_01.LOG", "- MES(01):Lounge room 99/12/31 -\r\n");
  testing::WriteBytes(dir / "MES_02.LOG", "- MES(02):Games room 99/12/31 -\r\n");
  testing::WriteBytes(dir / "MES.LOG", kIndexHeading + "\r\n" + IndexLine(" 1", Sjis("談話室")) + "\r\n" +
                                           IndexLine(" 2", "") + "\r\n" + IndexLine(" 1", "Second line") + "\r\n");
  auto rows = ListRoomLogFiles(LocalFileSystem(), dir.path(), LogPlace::kForum);
  rows.push_back(rows[0]);
  ApplyMesIndexNames(LocalFileSystem(), dir.path(), rows);
  EXPECT_EQ(rows[0].RoomName, "Second line");  // later lines name the first matching row again
  EXPECT_EQ(rows[1].RoomName, "");             // shorter than 29 bytes once trimmed
  EXPECT_EQ(rows[2].RoomName, ">Lounge room ");
}

TEST(RoomList, ArchiveTitlesFromArlist) {
  testing::TempDir dir;
  for (const char* name : {"AR_00001.LOG", "AR_00002.LOG", "AR_00003.LOG", "MES_01.LOG"})
    testing::WriteBytes(dir / name, "");
  testing::WriteBytes(dir / "Arlist.dat", "1,N,ar_00001.log,\"" + Sjis("古い話題") +
                                              "\"\r\n"
                                              "2,Y,AR_00002.LOG,\"Not this one\"\r\n"
                                              "3,N,AR_00002.LOG \"no comma and quote\"\r\n"
                                              "4,N,AR_00003.LOG,\"\"\r\n"
                                              "5,N,MES_01.LOG,\"Rooms too\"\r\n");
  auto rows = ListRoomLogFiles(LocalFileSystem(), dir.path(), LogPlace::kForum);
  rows[2].RoomName = "kept?";
  ApplyArlistTitles(LocalFileSystem(), dir.path(), rows);
  using Texts = std::vector<std::string>;
  EXPECT_EQ(Column(rows, &RoomLogEntry::FileName),
            (Texts{"MES_01.LOG", "AR_00001.LOG", "AR_00002.LOG", "AR_00003.LOG"}));
  EXPECT_EQ(Column(rows, &RoomLogEntry::RoomName), (Texts{"Rooms too", Sjis("古い話題"), "kept?", ""}));
}

RoomLogEntry Row(std::string fileName, std::string compaction) {
  RoomLogEntry row;
  row.FileName = std::move(fileName);
  row.LastCompaction = compaction == "?" ? Sjis("(不明)") : std::move(compaction);
  return row;
}

constexpr SortDirection kUp = SortDirection::kAscending, kDown = SortDirection::kDescending;

std::vector<std::string> Sorted(std::vector<RoomLogEntry> rows, RoomSortKey key, SortDirection direction) {
  SortRoomList(rows, key, direction);
  return Column(rows, &RoomLogEntry::FileName);
}

TEST(RoomList, SortsByFileNameWithArchivesLast) {
  std::vector<RoomLogEntry> rows{Row("AR_00002.LOG", ""), Row("MES_10.LOG", ""), Row("AR_00001.LOG", ""),
                                 Row("mes_01.log", "")};
  using Names = std::vector<std::string>;
  EXPECT_EQ(Sorted(rows, RoomSortKey::FileName, kUp),
            (Names{"mes_01.log", "MES_10.LOG", "AR_00001.LOG", "AR_00002.LOG"}));
  EXPECT_EQ(Sorted(rows, RoomSortKey::FileName, kDown),
            (Names{"MES_10.LOG", "mes_01.log", "AR_00002.LOG", "AR_00001.LOG"}));
  EXPECT_EQ(CompareByFileName(rows[1], rows[2], kDown), -1);
  EXPECT_EQ(CompareByFileName(rows[2], rows[1], kUp), 1);
}

TEST(RoomList, SortsByCompactionDateUnknownFirstAndByCentury) {
  std::vector<RoomLogEntry> rows{Row("A", "00/01/01"), Row("B", "86/05/01"), Row("C", "?"),       Row("D", "99/12/31"),
                                 Row("E", "87/05/01"), Row("F", "?"),        Row("G", "99/12/31")};
  using Names = std::vector<std::string>;
  EXPECT_EQ(Sorted(rows, RoomSortKey::CompactionDate, kUp), (Names{"C", "F", "E", "D", "G", "A", "B"}));
  EXPECT_EQ(Sorted(rows, RoomSortKey::CompactionDate, kDown), (Names{"C", "F", "B", "A", "D", "G", "E"}));
  EXPECT_EQ(CompareByCompactionDate(rows[2], rows[5], kUp), 0);
  EXPECT_EQ(CompareByCompactionDate(rows[2], rows[0], kDown), -1);
}

TEST(RoomList, BuildsNamesAndSortsInOneGo) {
  testing::TempDir dir;
  testing::WriteBytes(dir / "MES_02.LOG", "- MES(02):Games room 98/01/01 -\r\n");
  testing::WriteBytes(dir / "MES_01.LOG", "- MES(01):Lounge room 99/12/31 -\r\n");
  testing::WriteBytes(dir / "AR_00001.LOG", "- MES(01):Old talk 97/01/01 -\r\n");
  testing::WriteBytes(dir / "MES.LOG", kIndexHeading + "\r\n" + IndexLine(" 1", "From index") + "\r\n");
  testing::WriteBytes(dir / "ARLIST.DAT", "1,N,AR_00001.LOG,\"Archive\"\r\n");
  auto rows = BuildRoomList(LocalFileSystem(), dir.path(), LogPlace::kForum, RoomSortKey::CompactionDate, kUp);
  using Texts = std::vector<std::string>;
  EXPECT_EQ(Column(rows, &RoomLogEntry::FileName), (Texts{"AR_00001.LOG", "MES_02.LOG", "MES_01.LOG"}));
  EXPECT_EQ(Column(rows, &RoomLogEntry::RoomName), (Texts{"Archive", ">Games room ", "From index"}));
  EXPECT_TRUE(BuildRoomList(LocalFileSystem(), dir / "none/", LogPlace::kForum, RoomSortKey::FileName, kUp).empty());
}

}  // namespace
}  // namespace tessik

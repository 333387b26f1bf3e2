#include "roomlogs/room_header.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

TEST(RoomHeader, NameAndCompactionDate) {
  const struct {
    std::string header, name, date;
  } cases[] = {
      {"- MES(01):General room 99/12/31 -", "General room ", "99/12/31"},
      {"- MES(01): General  room  1999/12/31 -", " General  room  ", "99/12/31"},
      {"- MES(01):" + Sjis("雑談の部屋") + " 04/02/29 -", Sjis("雑談の部屋") + " ", "04/02/29"},
      {" Patio room 99/12/31 -", "room ", "99/12/31"},  // no "MES(": from byte 8
      {"- MES(01):x99/12/31 -", "", "99/12/31"},        // the last blank lies before the name
      {"-", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoomNameFromHeader(c.header), c.name) << c.header;
    EXPECT_EQ(CompactionDateOf(c.header), c.date) << c.header;
  }
}

TEST(RoomHeader, FoundFirstAndOnlyInItsFormsAndPlaces) {
  testing::TempDir dir;
  const std::string header = "- MES(01): General room 99/12/31 -";
  const std::string patio = " Patio room 98/01/02 -";
  const std::string article = "00001/00000 ABC12345  Handle           Title\r\n";
  constexpr LogPlace kForum = LogPlace::kForum, kPatio = LogPlace::kPatio;
  const struct {
    std::string relative, bytes, found;
    LogPlace place;
  } cases[] = {
      {"FORUM/MES_01.LOG", article + header + "\r\n- MES(02): Second 00/01/01 -\r\n", header, kForum},
      {"FORUM/MES_02.LOG", article + "- MES(01): Full year room 2001/02/03 -\r\n",
       "- MES(01): Full year room 2001/02/03 -", kForum},
      {"FORUM/MES_03.LOG", patio + "\r\n" + header + "\r\n", header, kForum},
      {"PATIO/ALICE/MES_01.LOG", patio + "\r\n" + header + "\r\n", patio, kPatio},
      {"patio/bob/mes_01.log", patio + "\r\n", patio, kPatio},
      // The place decides, not the path: a store kept in a folder named "Patio".
      {"Patio/LOG/FORUM/MES_08.LOG", patio + "\r\n" + header + "\r\n", header, kForum},
      {"FORUM/MES_04.LOG", article + "\x1A" + header + "\r\n", "", kForum},
      {"FORUM/MES_05.LOG", "first\n" + header + "\n", "", kForum},  // LF-only: one long line
      {"FORUM/MES_06.LOG", article + header, header, kForum},       // a last line without its CR
      {"FORUM/MES_07.LOG", "", "", kForum},
  };
  for (const auto& c : cases) {
    testing::WriteBytes(dir / c.relative, c.bytes);
    EXPECT_EQ(FindRoomHeader(dir / c.relative, c.place), c.found) << c.relative;
  }
  for (LogPlace place : {kForum, kPatio}) {
    EXPECT_EQ(FindRoomHeader(dir / "FORUM/MES_99.LOG", place), "");
    EXPECT_EQ(FindRoomHeader(dir / "FORUM", place), "");
    EXPECT_EQ(FindRoomHeader("", place), "");
  }
}

// The search looks at the lines that end in the first 4 MiB only, and a
// line too long to hold (over 1 MiB) is never a header.
TEST(RoomHeader, SearchedInTheFirstMegabytesOnly) {
  testing::TempDir dir;
  const std::string header = "- MES(01): General room 99/12/31 -";
  const std::string line(99, 'x');
  std::string filler;
  while (filler.size() + line.size() + 2 <= (4u << 20)) filler += line + "\r\n";
  testing::WriteBytes(dir / "FORUM/MES_01.LOG", filler + header + "\r\n");
  EXPECT_EQ(FindRoomHeader(dir / "FORUM/MES_01.LOG", LogPlace::kForum), header);  // ends before 4 MiB
  testing::WriteBytes(dir / "FORUM/MES_02.LOG", filler + line + "\r\n" + header + "\r\n");
  EXPECT_EQ(FindRoomHeader(dir / "FORUM/MES_02.LOG", LogPlace::kForum), "");  // starts after
  // A header that starts 10 bytes before 4 MiB and ends after.
  const std::string upTo = filler + std::string((4u << 20) - 10 - filler.size() - 2, 'y') + "\r\n";
  testing::WriteBytes(dir / "FORUM/MES_04.LOG", upTo + header + "\r\n");
  EXPECT_EQ(FindRoomHeader(dir / "FORUM/MES_04.LOG", LogPlace::kForum), "");
  testing::WriteBytes(dir / "FORUM/MES_05.LOG", upTo + header);
  EXPECT_EQ(FindRoomHeader(dir / "FORUM/MES_05.LOG", LogPlace::kForum), "");  // the same without its CR
  // A line whose first 4 MiB end like a header is cut there, and no header.
  const std::string endsAt = filler + std::string((4u << 20) - header.size() - filler.size() - 2, 'y') + "\r\n";
  testing::WriteBytes(dir / "FORUM/MES_06.LOG", endsAt + header + "more of the line\r\n");
  EXPECT_EQ(FindRoomHeader(dir / "FORUM/MES_06.LOG", LogPlace::kForum), "");
  testing::WriteBytes(dir / "FORUM/MES_07.LOG", endsAt + header);  // the file ends there
  EXPECT_EQ(FindRoomHeader(dir / "FORUM/MES_07.LOG", LogPlace::kForum), header);
  const std::string longHeader = "- MES(01): " + std::string(2 << 20, 'n') + " 99/12/31 -";
  testing::WriteBytes(dir / "FORUM/MES_03.LOG", longHeader + "\r\n" + header + "\r\n");
  EXPECT_EQ(FindRoomHeader(dir / "FORUM/MES_03.LOG", LogPlace::kForum), header);
}

}  // namespace
}  // namespace tessik

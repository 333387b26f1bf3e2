#include "hoststore/forum_scan.h"

#include <gtest/gtest.h>

#include "hoststore/forum_names.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::MakeFolder;
using testing::TempDir;
using testing::WriteBytes;

std::vector<std::string> Rows(const std::vector<ForumEntry>& entries) {
  std::vector<std::string> rows;
  for (const auto& e : entries) rows.push_back(Cp932ToUtf8(e.GoCommand + "|" + e.Name));
  return rows;
}

// A log folder with forums, the host's other folders, folders that hold no
// room logs, and PATIOs; FLIST.DAT in the host folder.
class ScanForumsTest : public ::testing::Test {
 protected:
  ScanForumsTest() {
    WriteBytes(dir / "log/fxyz/MES_01.LOG", "");
    WriteBytes(dir / "log/FXY/Mes_02.log", "");
    WriteBytes(dir / "log/DAILY/MES_01.LOG", "");
    WriteBytes(dir / "log/Profile/MES_01.LOG", "");
    WriteBytes(dir / "log/F.X/MES_01.LOG", "");
    WriteBytes(dir / "log/ONLYIDX/MES.LOG", "");
    MakeFolder(dir / "log/SUBDIR/MES_01.LOG");  // a folder, not a room log
    WriteBytes(dir / "log/.HIDDEN/MES_01.LOG", "");
    WriteBytes(dir / "log/PLAIN", "a file");
    WriteBytes(dir / "log/PATIO/日記/MES_01.LOG", "");
    WriteBytes(dir / "log/PATIO/abc/mes_07.log", "");
    MakeFolder(dir / "log/PATIO/empty");
    MakeFolder(dir / "host");
  }

  void WriteFlist() {
    WriteBytes(dir / "host/flist.dat",
               Sjis("ＦＸＹＺフォーラム（FXYZ） nifty:FXYZ\r\nFXY Another name\r\nPATIO パティオ\r\n"));
  }

  std::vector<std::string> Scan(bool ascending = true) {
    return Rows(ScanForums(LocalFileSystem(), dir / "log/", dir / "host/", ascending));
  }

  TempDir dir;
};

TEST_F(ScanForumsTest, WithoutFlistForumsThenPatiosInListingOrderUnnamed) {
  EXPECT_EQ(Scan(), (std::vector<std::string>{"FXY|", "FXYZ|", "PATIO|abc", "PATIO|日記"}));
  EXPECT_EQ(Scan(false), (std::vector<std::string>{"FXY|", "FXYZ|", "PATIO|abc", "PATIO|日記"}));
  EXPECT_EQ(Rows(ScanForums(LocalFileSystem(), dir / "log/", "", true)), Scan());
}

TEST_F(ScanForumsTest, FlistNamesTheForumsAndTheListIsSorted) {
  WriteFlist();
  EXPECT_EQ(Scan(), (std::vector<std::string>{"FXY|FXY Another name", "FXYZ|ＦＸＹＺフォーラム（FXYZ） ", "PATIO|abc",
                                              "PATIO|日記"}));
  EXPECT_EQ(Scan(false), (std::vector<std::string>{"PATIO|日記", "PATIO|abc", "FXYZ|ＦＸＹＺフォーラム（FXYZ） ",
                                                   "FXY|FXY Another name"}));
}

TEST_F(ScanForumsTest, NoLogFolderOrNoneThereGivesNoEntries) {
  EXPECT_TRUE(ScanForums(LocalFileSystem(), "", dir / "host/", true).empty());
  EXPECT_TRUE(ScanForums(LocalFileSystem(), dir / "missing/", dir / "host/", true).empty());
}

TEST(ForumNames, LineMatchesGoCommandFollowedByBlankOrParenthesis) {
  struct Case {
    std::string line;
    bool matches;
  } cases[] = {
      {"FXY name", true},   {Sjis("名前（FXY）"), true}, {"name (FXY)", true}, {"AFXY tail of a word", true},
      {"FXYZ name", false}, {"fxy name", false},         {"FXY", false},       {"FXY\tname", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FlistLineNamesForum(c.line, "FXY"), c.matches) << c.line;
}

TEST(ForumNames, NameIsTheTrimmedLineBeforeTheNiftyMarker) {
  struct Case {
    std::string line;
    std::string name;
  } cases[] = {
      {" \tFXY name \r", "FXY name"},
      {Sjis("　全角空白（FXY）　"), Sjis("　全角空白（FXY）　")},
      {"FXY name  nifty:FXY", "FXY name  "},
      {"FXY name Nifty:FXY", "FXY name "},
      {"FXY a Nifty:x nifty:y", "FXY a Nifty:x "},
      {"nifty:FXY ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ForumNameFromFlistLine(c.line), c.name) << c.line;
}

TEST(ForumNames, FirstMatchingLineWins) {
  std::vector<std::string> lines = {"other", "FXY first", "FXY second"};
  EXPECT_EQ(FindForumName(lines, "FXY"), "FXY first");
  EXPECT_EQ(FindForumName(lines, "ABC"), std::nullopt);
}

}  // namespace
}  // namespace tessik

#include "hoststore/forum_scan.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "hoststore/forum_names.h"
#include "platform/errors.h"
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

// Names that Shift-JIS lacks show the same, "?"; each entry keeps its folder
// as the disk spells it, and that tells them apart.
TEST_F(ScanForumsTest, EntriesKeepTheirFoldersAsTheDiskSpellsThem) {
  WriteBytes(dir / "log/PATIO/é/MES_01.LOG", "");
  WriteBytes(dir / "log/PATIO/ü/MES_01.LOG", "");
  WriteBytes(dir / "log/PATIO/\xFF/MES_01.LOG", "");  // not UTF-8: shown as it stands
  std::vector<ForumEntry> entries = ScanForums(LocalFileSystem(), dir / "log/", dir / "host/", true);
  std::vector<std::string> shown, disk;
  for (const auto& entry : entries) {
    shown.push_back(RelativeFolder(entry));
    disk.push_back(entry.DiskFolder);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"FXY", "FXYZ", "PATIO\\?", "PATIO\\?", "PATIO\\abc",
                                             "PATIO\\" + Sjis("日記"), "PATIO\\\xFF"}));
  EXPECT_EQ(disk,
            (std::vector<std::string>{"FXY", "fxyz", "PATIO/é", "PATIO/ü", "PATIO/abc", "PATIO/日記", "PATIO/\xFF"}));
}

// A file system that cannot list one folder, as the system refuses a folder
// without the right to read it.
class UnlistableFolder final : public FileSystem {
 public:
  explicit UnlistableFolder(std::string folder) : folder_(std::move(folder)) {}
  std::vector<DirEntry> ListFolder(const std::string& folder) const override {
    return folder == folder_ ? std::vector<DirEntry>{} : LocalFileSystem().ListFolder(folder);
  }
  int ListingError(const std::string& folder) const override {
    return folder == folder_ ? EACCES : LocalFileSystem().ListingError(folder);
  }
  std::optional<DirEntry> Stat(const std::string& path) const override { return LocalFileSystem().Stat(path); }
  int64_t ClusterSize(const std::string& path) const override { return LocalFileSystem().ClusterSize(path); }

 private:
  std::string folder_;
};

// A log folder or PATIO folder that is there and cannot be listed is an
// error naming it and the reason, not an empty list.
TEST_F(ScanForumsTest, AFolderThatCannotBeListedIsAnError) {
  for (const std::string& folder : {dir / "log/", dir / "log/PATIO/"}) {
    try {
      ScanForums(UnlistableFolder(folder), dir / "log/", dir / "host/", true);
      ADD_FAILURE() << folder;
    } catch (const Error& error) {
      EXPECT_EQ(error.what(), Sjis("フォルダの内容を読み込めません: ") + FileErrorText(EACCES, folder));
    }
  }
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

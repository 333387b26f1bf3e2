#include "platform/folder_inside.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace tessik {
namespace {

using testing::MakeFolder;
using testing::TempDir;
using testing::WriteBytes;

// The host's folder with a log, a log folder of its own, a folder of the
// user's with links into the host's, and a folder whose name only begins as
// the host's does.
class FolderInside : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir / "host/LOG/FTARV/MES_11.LOG", "log");
    WriteBytes(dir / "logs/FBOOK/MES_01.LOG", "log");
    MakeFolder(dir / "out");
    MakeFolder(dir / "host2");
    ASSERT_EQ(::symlink("../host", (dir / "out/tohost").c_str()), 0);
    ASSERT_EQ(::symlink("../host/LOG/FTARV/MES_11.LOG", (dir / "out/report.txt").c_str()), 0);
    ASSERT_EQ(::symlink("../host/LOG/new.txt", (dir / "out/nothing.txt").c_str()), 0);
    ASSERT_EQ(::symlink("../../out", (dir / "host/LOG/toout").c_str()), 0);
  }

  TempDir dir;
};

TEST_F(FolderInside, ByTheFoldersThemselves) {
  const std::vector<std::string> folders = {dir / "host/", dir / "logs", "", dir / "missing/"};
  struct Case {
    const char* path;
    bool inside;
  };
  for (const Case& c : {
           Case{"host/LOG/FTARV/MES_11.LOG", true},
           Case{"host/Global.Dat", true},  // not there yet
           Case{"host/LOG/NEW/deeper/x.txt", true},
           Case{"host", true},
           Case{"logs/FBOOK/report.txt", true},
           Case{"out/tohost/LOG/FTARV/x.txt", true},  // a linked folder on the way
           Case{"out/report.txt", true},              // a link to a host's file
           Case{"out/nothing.txt", true},             // a link to a file the write would make
           Case{"out/../host/LOG/x.txt", true},
           Case{"out/x.txt", false},
           Case{"host2/x.txt", false},           // the name begins as the host's does
           Case{"host/LOG/toout/x.txt", false},  // a link out of the host's folder
           Case{"out/missing/x.txt", false},
       })
    EXPECT_EQ(LiesInFolders(dir / c.path, folders), c.inside) << c.path;
}

// A name given alone, as on a command line, is in the working folder.
TEST_F(FolderInside, RelativePathsFromTheWorkingFolder) {
  const std::string before = std::filesystem::current_path();
  std::filesystem::current_path(dir / "host/LOG");
  const bool inside = LiesInFolders("report.txt", {dir / "host/"});
  const bool outside = LiesInFolders("../../out/x.txt", {dir / "host/"});
  std::filesystem::current_path(before);
  EXPECT_TRUE(inside);
  EXPECT_FALSE(outside);
}

TEST_F(FolderInside, NoFoldersHoldNothing) {
  EXPECT_FALSE(LiesInFolders(dir / "host/LOG/FTARV/MES_11.LOG", {}));
  EXPECT_FALSE(LiesInFolders(dir / "host/LOG/FTARV/MES_11.LOG", {"", dir / "missing/"}));
  EXPECT_FALSE(LiesInFolders("", {dir / "host/"}));
}

}  // namespace
}  // namespace tessik

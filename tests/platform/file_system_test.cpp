#include "platform/file_system.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/read_only_file.h"

#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::MakeFolder;
using testing::TempDir;
using testing::WriteBytes;

std::vector<std::string> Names(const std::vector<DirEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.name);
  return names;
}

TEST(FileSystem, PatternsMatchWithoutRegardToCase) {
  EXPECT_TRUE(MatchesPattern("MES_01.LOG", "Mes_??.LOG"));
  EXPECT_TRUE(MatchesPattern("mes_ab.log", "Mes_??.LOG"));
  EXPECT_FALSE(MatchesPattern("MES_1.LOG", "Mes_??.LOG"));
  EXPECT_FALSE(MatchesPattern("MES_001.LOG", "Mes_??.LOG"));
  EXPECT_TRUE(MatchesPattern("AR_00012.LOG", "AR_?????.LOG"));
  EXPECT_TRUE(MatchesPattern(Sjis("MES_表1.LOG"), "Mes_??.LOG"));  // a double-byte character is one
  EXPECT_TRUE(MatchesPattern("FXYZ", "*."));
  EXPECT_FALSE(MatchesPattern("F.XYZ", "*."));
  EXPECT_TRUE(MatchesPattern("anything.txt", "*.*"));
}

TEST(FileSystem, ListsInNameOrderAndFindsNamesWithoutRegardToCase) {
  TempDir dir;
  WriteBytes(dir / "b.txt", "");
  WriteBytes(dir / "A.txt", "");
  WriteBytes(dir / ".hidden", "");
  MakeFolder(dir / "C");
  MakeFolder(dir / "日記");
  const FileSystem& fs = LocalFileSystem();
  EXPECT_EQ(Names(fs.ListFolder(dir.path())),
            (std::vector<std::string>{".hidden", "A.txt", "b.txt", "C", Sjis("日記")}));
  EXPECT_EQ(Names(fs.ListFiles(dir.path(), "*.TXT")), (std::vector<std::string>{"A.txt", "b.txt"}));
  EXPECT_EQ(Names(fs.ListFolders(dir.path(), "*.")), (std::vector<std::string>{"C", Sjis("日記")}));
  EXPECT_EQ(fs.FindEntry(dir.path(), "B.TXT"), dir / "b.txt");
  EXPECT_EQ(fs.FindFile(dir.path(), "c"), "");  // a folder is no file
  EXPECT_EQ(fs.Resolve(dir.path(), Sjis("日記")), dir / "日記");
  EXPECT_EQ(fs.Resolve(dir.path(), "c\\missing"), "");
  EXPECT_TRUE(fs.ListFolder(dir / "nowhere/").empty());
}

TEST(FileSystem, StatReportsSizeAndEvenSecondTime) {
  TempDir dir;
  WriteBytes(dir / "f", "12345", MakeDateTime(1999, 12, 31, 23, 59, 59));
  auto entry = LocalFileSystem().Stat(dir / "f");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->size, 5);
  EXPECT_EQ(entry->modified, MakeDateTime(1999, 12, 31, 23, 59, 58));
  EXPECT_FALSE(LocalFileSystem().Stat(dir / "none"));
  EXPECT_GT(LocalFileSystem().ClusterSize(dir.path()), 0);
  EXPECT_EQ(LocalFileSystem().ClusterSize(dir / "none/deeper"), 32768);
}

}  // namespace
}  // namespace tessik

namespace tessik {
namespace {

// A pipe under a log's name is no file: it is not listed, and opening it
// fails at once instead of waiting for a writer.
TEST(FileSystem, PipesAreNoFiles) {
  testing::TempDir dir;
  ASSERT_EQ(mkfifo((dir / "MES_01.LOG").c_str(), 0600), 0);
  EXPECT_TRUE(LocalFileSystem().ListFiles(dir.path(), "MES_??.LOG").empty());
  EXPECT_EQ(LocalFileSystem().FindFile(dir.path(), "MES_01.LOG"), "");
  EXPECT_THROW(ReadOnlyFile(dir / "MES_01.LOG"), Error);
  EXPECT_THROW(ReadOnlyFile(dir.path()), Error);
}

}  // namespace
}  // namespace tessik

// tessik-cli on folders whose names Shift-JIS cannot show, and on stores it
// cannot read, run as a process.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli_process.h"
#include "fixtures/log_builder.h"
#include "fixtures/store_builder.h"
#include "text/codec.h"

namespace tessik {
namespace {

using fixtures::LogBuilder;

// Count of the lines of `text` that are exactly `line`.
size_t LinesEqualTo(const std::string& text, const std::string& line) {
  size_t count = 0, start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
    if (text.compare(start, end - start, line) == 0) ++count;
  return count;
}

// The store lies inside a folder named "Patio". Its PATIOs "é" and "ü" both
// show as "?"; "\xFF" is no UTF-8 and no Shift-JIS; "two\nlines" holds a line
// break. FXYZ's log begins with a line of a PATIO's header form.
class FolderNamesTest : public ::testing::Test {
 protected:
  FolderNamesTest() : store(dir / "Patio/") {
    store.WriteGlobalDat();
    store.WriteLog(store.AddForum("FXYZ"), "MES_01.LOG",
                   LogBuilder()
                       .PatioHeader("Garden", MakeDateTime(1997, 1, 2))
                       .RoomHeader(1, "Lobby", MakeDateTime(1998, 3, 4))
                       .Bytes());
    store.WriteLog(store.AddPatio("é"), "MES_01.LOG", LogBuilder().PatioHeader("E", MakeDateTime(1999, 1, 1)).Bytes());
    store.WriteLog(store.AddPatio("ü"), "MES_02.LOG", LogBuilder().PatioHeader("U", MakeDateTime(1999, 2, 2)).Bytes());
    store.WriteLog(store.AddPatio("\xFF"), "MES_03.LOG",
                   LogBuilder().PatioHeader("F", MakeDateTime(1999, 3, 3)).Bytes());
    store.WriteLog(store.AddPatio("two\nlines"), "MES_04.LOG",
                   LogBuilder().PatioHeader("L", MakeDateTime(1999, 4, 4)).Bytes());
  }

  ProcessResult Cli(std::vector<std::string> words) {
    words.insert(words.begin(), {"--host", store.HostFolder(), "--now", "2001/02/03 04:05:06"});
    return RunCli(dir, words);
  }

  testing::TempDir dir;
  fixtures::StoreBuilder store;
};

// Each folder shows by its converted name, one line each, and is reached by
// its name on disk, or by what the list shows where that tells it apart.
TEST_F(FolderNamesTest, EveryFolderIsShownOnItsLineAndReachedByItsName) {
  ProcessResult run = Cli({"forums"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "FXYZ         \n"
            "PATIO        ?\n"
            "PATIO        ?\n"
            "PATIO        two\\x0Alines\n"
            "PATIO        \\xFF\n");

  const struct {
    const char* word;
    const char* date;  // the compaction date of the PATIO's one log
  } cases[] = {
      {"PATIO/é", "99/01/01"},
      {"PATIO\\ü", "99/02/02"},
      {"patio/\\xff", "99/03/03"},
      {"PATIO/\\xFF", "99/03/03"},
      {"PATIO/two\\x0Alines", "99/04/04"},
      {"PATIO/two\nlines", "99/04/04"},
      {"PATIO/?", "99/01/01"},  // shown alike: the first of them
  };
  for (const auto& c : cases) {
    run = Cli({"rooms", c.word});
    ASSERT_EQ(run.status, 0) << c.word << run.err;
    EXPECT_NE(run.out.find(c.date), std::string::npos) << c.word << run.out;
  }

  run = Cli({"details", "PATIO/ü"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("MES_02.LOG"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("MES_01.LOG"), std::string::npos) << run.out;
  run = Cli({"detail", "PATIO/\\xFF", "mes_03.log"});
  ASSERT_EQ(run.status, 0) << run.err;

  run = Cli({"rooms", "PATIO/\\xFE"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("PATIO\\\\xFE\n"), std::string::npos) << run.err;
}

// Every checked folder is read from its own folder on disk; an ordinary
// forum's log takes its own header form, wherever the store lies.
TEST_F(FolderNamesTest, ReportsReadEachFolderOnceWithTheHeaderOfItsPlace) {
  ProcessResult run = Cli({"compaction-report", "--all"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(LinesEqualTo(run.out, "PATIO\\?"), 2u) << run.out;
  EXPECT_EQ(LinesEqualTo(run.out, "PATIO\\two\\x0Alines"), 1u) << run.out;
  for (const char* line : {"MES_01.LOG   >Lobby ", "MES_01.LOG ", "MES_02.LOG ", "MES_03.LOG ", "MES_04.LOG "})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << '\n' << run.out;
  for (const char* date : {" 98/03/04 ", " 99/01/01 ", " 99/02/02 ", " 99/03/03 ", " 99/04/04 "})
    EXPECT_NE(run.out.find(date), std::string::npos) << date << '\n' << run.out;
  EXPECT_EQ(run.out.find(" 97/01/02 "), std::string::npos) << run.out;

  run = Cli({"details-by-conditions", "--all", "--min-size-kb", "0"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* file : {"MES_01.LOG", "MES_02.LOG", "MES_03.LOG", "MES_04.LOG"})
    EXPECT_NE(run.out.find(file), std::string::npos) << file << '\n' << run.out;
}

// A store that cannot be read ends the command with a message naming what
// and why, and exit status 1.
TEST(StoreFailures, ClearMessagesAndExitOne) {
  testing::TempDir dir;
  fixtures::StoreBuilder store(dir / "store/");
  std::filesystem::create_directories(store.HostFolder());

  store.WriteGlobalDat(dir / "nowhere/log/");
  ProcessResult run = RunCli(dir, {"--host", store.HostFolder(), "forums"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("Global.Datの示すログフォルダが見つかりません"), std::string::npos) << run.err;

  std::filesystem::remove(store.HostFolder() + "Global.Dat");
  std::filesystem::create_symlink("/proc/self/mem", store.HostFolder() + "Global.Dat");  // opens, cannot be read
  run = RunCli(dir, {"--host", store.HostFolder(), "forums"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("tessik-cli: Global.Datを読み込めません: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(store.HostFolder() + "Global.Dat: 入出力エラーが発生しました\n"), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace tessik

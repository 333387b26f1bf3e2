// tessik-cli forums, run as a process.

#include <gtest/gtest.h>

#include "cli_process.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

class ForumsCommandTest : public ::testing::Test {
 protected:
  ForumsCommandTest() {
    std::string log = dir / "log/";
    WriteBytes(dir / "host/Global.Dat", std::string("\0\0", 2) + static_cast<char>(log.size()) + log);
    WriteBytes(dir / "host/FLIST.DAT", Sjis("ＦＸＹＺフォーラム（FXYZ） nifty:FXYZ\r\nFXY Another name\r\n"));
    WriteBytes(dir / "log/fxyz/MES_01.LOG", "");
    WriteBytes(dir / "log/FXY/MES_01.LOG", "");
    WriteBytes(dir / "log/PATIO/日記/MES_01.LOG", "");
  }

  ProcessResult Cli(const std::vector<std::string>& words) { return RunCli(dir, words); }

  TempDir dir;
};

TEST_F(ForumsCommandTest, ListsTheForumsOfTheHostsLogFolder) {
  ProcessResult run = Cli({"forums", "--host", dir / "host"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "FXY          FXY Another name\n"
            "FXYZ         ＦＸＹＺフォーラム（FXYZ） \n"
            "PATIO        日記\n");
  EXPECT_EQ(run.err, "");

  run = Cli({"--descending", "--host=" + dir / "host", "forums"});
  EXPECT_EQ(run.out,
            "PATIO        日記\n"
            "FXYZ         ＦＸＹＺフォーラム（FXYZ） \n"
            "FXY          FXY Another name\n");
}

TEST_F(ForumsCommandTest, LogFolderAloneHasNoForumNames) {
  ProcessResult run = Cli({"forums", "--log-folder", dir / "log"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "FXY          \nFXYZ         \nPATIO        日記\n");

  WriteBytes(dir / "other/FLIST.DAT", "FXY from other host\r\n");
  run = Cli({"forums", "--log-folder", dir / "log", "--host", dir / "other", "-o", dir / "list.txt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadBytes(dir / "list.txt"),
            Sjis("FXY          FXY from other host\r\nFXYZ         \r\nPATIO        日記\r\n"));
}

// --descending stands for the list after a click on its GoCommand column,
// which sorts it whether or not FLIST.DAT named the forums: PATIOs first,
// then the forums by GoCommand, descending. The checked forums' report
// follows that order.
TEST_F(ForumsCommandTest, DescendingSortsWithoutForumNamesToo) {
  ProcessResult run = Cli({"forums", "--log-folder", dir / "log", "--descending"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "PATIO        日記\nFXYZ         \nFXY          \n");

  run = Cli({"compaction-report", "--all", "--log-folder", dir / "log", "--descending"});
  EXPECT_EQ(run.status, 0) << run.err;
  size_t patio = run.out.find("\nPATIO\\日記\n"), fxyz = run.out.find("\nFXYZ\n"), fxy = run.out.find("\nFXY\n");
  EXPECT_LT(patio, fxyz) << run.out;
  EXPECT_LT(fxyz, fxy) << run.out;
  EXPECT_NE(fxy, std::string::npos) << run.out;
}

TEST_F(ForumsCommandTest, FailuresExitWithOneAndTheProgramsMessage) {
  ProcessResult run = Cli({"forums", "--host", dir / "log"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("指定されたTarvello 97本体フォルダにGlobal.Datが見つかりません"), std::string::npos)
      << run.err;

  run = Cli({"forums"});  // nothing registered on this machine
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Tarvello 97本体フォルダが見つかりません"), std::string::npos) << run.err;

  run = Cli({"forums", "--log-folder", dir / "missing"});
  EXPECT_EQ(run.status, 1);
}

// A user.reg of a few hundred bytes whose programs folder would expand to
// 16^8 copies of a variable: the value counts as missing, and the search
// ends at once with nothing found instead of exhausting memory.
TEST_F(ForumsCommandTest, AnExplodingProgramsFolderLeavesTheHostUnfound) {
  std::string copies;
  for (int i = 0; i < 16; ++i) copies += "%A%";
  WriteBytes(dir / "prefix/system.reg", "WINE REGISTRY Version 2\n");
  WriteBytes(dir / "prefix/user.reg",
             "WINE REGISTRY Version 2\n[Environment] 1\n\"A\"=str(2):\"" + copies +
                 "\"\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\User Shell Folders] 1\n"
                 "\"Programs\"=str(2):\"%A%\"\n");
  ProcessResult run = RunCli(dir, {"forums"}, dir / "prefix/");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Tarvello 97本体フォルダが見つかりません"), std::string::npos) << run.err;
}

TEST_F(ForumsCommandTest, UsageErrorsExitWithTwoAndTheUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"nonsense"}, {"forums", "--bogus"}, {"forums", "--host"}, {"--cluster-size", "x", "forums"},
  };
  for (const auto& words : cases) {
    ProcessResult run = Cli(words);
    EXPECT_EQ(run.status, 2) << (words.empty() ? "" : words.front());
    EXPECT_NE(run.err.find("tessik-cli [オプション]"), std::string::npos);
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(ForumsCommandTest, HelpAndVersionSucceed) {
  ProcessResult help = Cli({"forums", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("forums [--descending]"), std::string::npos);
  ProcessResult version = Cli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("tessik-cli ", 0), 0u);
}

}  // namespace
}  // namespace tessik

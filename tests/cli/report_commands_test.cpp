// tessik-cli's report subcommands, run as a process on a small store.

#include <gtest/gtest.h>

#include "cli_process.h"
#include "fixtures/demo_store.h"
#include "fixtures/log_builder.h"
#include "fixtures/store_builder.h"
#include "support/child_process.h"
#include "text/codec.h"

namespace tessik {
namespace {

using fixtures::LogArticle;
using fixtures::LogBuilder;
using testing::ReadBytes;

class ReportCommandsTest : public ::testing::Test {
 protected:
  ReportCommandsTest() : store(dir / "store") {
    store.WriteGlobalDat();
    store.WriteFlist({Sjis("ＦＸＹＺフォーラム（FXYZ） nifty:FXYZ")});
    std::string forum = store.AddForum("fxyz");
    LogArticle article{.number = 1, .body = {std::string(2000, 'x')}};
    LogBuilder log;
    log.RoomHeader(1, "Lobby", MakeDateTime(1999, 12, 31)).Article(article);
    compacted = log.Bytes();
    store.WriteLog(forum, "MES_01.LOG", compacted, MakeDateTime(2000, 1, 2, 3, 4, 6));
    store.WriteLog(forum, "MES_02.LOG", log.Article(article).Bytes(), MakeDateTime(2000, 1, 3, 3, 4, 6));
    std::string patio = store.AddPatio("日記");
    store.WriteLog(patio, "MES_01.LOG", "", MakeDateTime(1998, 5, 6));
  }

  ProcessResult Cli(std::vector<std::string> words) {
    words.insert(words.begin(),
                 {"--host", store.HostFolder(), "--now", "2001/02/03 04:05:06", "--cluster-size", "4096"});
    return RunCli(dir, words);
  }

  testing::TempDir dir;
  fixtures::StoreBuilder store;
  std::string compacted;
};

TEST_F(ReportCommandsTest, RoomsAndDetail) {
  ProcessResult run = Cli({"rooms", "FXYZ", "--sort", "compaction", "--descending"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, 5), "FXYZ\n");
  EXPECT_NE(run.out.find("MES_02.LOG   >Lobby"), std::string::npos) << run.out;

  run = Cli({"detail", "fxyz", "mes_01.log"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("タイムスタンプ： 00/01/02 03:04:06\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("ﾛｸﾞのｺﾝﾊﾟｸﾄ化が完了しています\n"), std::string::npos) << run.out;

  run = Cli({"detail", "FXYZ", "MES_09.LOG"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("MES_09.LOG"), std::string::npos);
}

TEST_F(ReportCommandsTest, SavedReportsAreShiftJisWithCrLf) {
  ProcessResult run = Cli({"details", "FXYZ", "--sort", "gain", "-o", dir / "details.txt"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  std::string saved = ReadBytes(dir / "details.txt");
  EXPECT_EQ(saved.substr(0, saved.find("\r\n")), "FXYZ -01-02-03 04:05- :" + Sjis("ｺﾝﾊﾟｸﾄ化効果予測順"));
  EXPECT_NE(saved.find("MES_02.LOG"), std::string::npos);
  EXPECT_LT(saved.find("MES_01.LOG"), saved.find("MES_02.LOG"));  // 0 before 3KB

  run = Cli({"compaction-report", "--all", "-o", dir / "all.txt"});
  ASSERT_EQ(run.status, 0) << run.err;
  saved = ReadBytes(dir / "all.txt");
  EXPECT_EQ(saved.substr(0, 26), "+++ 2001/02/03 04:05:06" + Sjis(" 現"));
  EXPECT_NE(saved.find(Sjis("\r\nPATIO\\日記\r\n")), std::string::npos);
  EXPECT_EQ(saved.substr(saved.size() - 17), "\r\n\r\n -- end -- \r\n");
}

// The host's files are only read: -o into the host's folder or the log
// folder is refused before any work, and nothing there changes.
TEST_F(ReportCommandsTest, NeverWritesIntoTheHostsFolders) {
  const std::string log = store.LogFolder() + "fxyz/MES_01.LOG";
  for (const std::string& output : {log, store.HostFolder() + "report.txt", store.LogFolder() + "fxyz/new.LOG"}) {
    ProcessResult run = Cli({"details", "FXYZ", "-o", output});
    EXPECT_EQ(run.status, 1) << output;
    EXPECT_NE(run.err.find("Tarvello 97本体フォルダとログフォルダには保存できません"), std::string::npos) << run.err;
  }
  EXPECT_EQ(ReadBytes(log), compacted);
  EXPECT_EQ(testing::NamesIn(store.LogFolder() + "fxyz"), (std::vector<std::string>{"MES_01.LOG", "MES_02.LOG"}));
  EXPECT_EQ(testing::NamesIn(store.HostFolder()), (std::vector<std::string>{"FLIST.DAT", "Global.Dat", "LOG"}));
}

TEST_F(ReportCommandsTest, ConditionsAndTheirMessages) {
  ProcessResult run = Cli({"details-by-conditions", "--all", "--min-gain", "100"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("FXYZ MES_02.LOG"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("FXYZ MES_01.LOG"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(0, 20), "FXYZ PATIO\\日記  -");

  run = Cli({"details-by-conditions", "PATIO/日記"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("条件が選択されていません"), std::string::npos) << run.err;

  run = Cli({"details-by-conditions", "NOWHERE", "--min-gain", "1"});
  EXPECT_EQ(run.status, 1);
  run = Cli({"details", "FXYZ", "--sort", "weight"});
  EXPECT_EQ(run.status, 2);
  run = Cli({"details-by-conditions", "--all", "--min-gain", "1.5"});
  EXPECT_EQ(run.status, 2);
  run = Cli({"details-by-conditions", "--all", "--min-size-kb", "9007199254740993"});  // past any byte count
  EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace tessik

namespace tessik {
namespace {

// The whole discovery chain: the host registered in a Wine prefix, found
// through its registry, its drives and Global.Dat.
TEST(DemoStoreCommands, FindTheHostThroughTheWinePrefix) {
  testing::TempDir dir;
  fixtures::DemoStore demo = fixtures::BuildDemoStore(dir / "demo");
  ProcessResult run = RunCli(dir, {"forums"}, demo.prefix);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "FBOOK        本と読書のフォーラム(FBOOK) ");
  EXPECT_NE(run.out.find("PATIO        ひだまり\n"), std::string::npos) << run.out;

  // A host folder inside a prefix brings the prefix's drives along.
  run = RunCli(dir, {"--host", demo.hostFolder, "rooms", "ftarv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, 6), "FTARV\n");

  run = RunCli(dir, {"details-by-conditions", "--all", "--min-size-kb", "0", "--sort", "gain", "--descending"},
               demo.prefix);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("*153KB"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tessik

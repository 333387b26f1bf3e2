// How tessik-cli runs its long commands: --jobs and the cache change nothing
// in what it writes, a cache that cannot be used is one line on standard
// error, and Ctrl-C stops a command without writing its -o file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "cli/cli_run.h"
#include "cli/interrupt_stop.h"
#include "cli_process.h"
#include "fixtures/large_log_writer.h"
#include "fixtures/store_builder.h"
#include "support/log_changes.h"
#include "support/many_logs.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::ReadBytes;

class CollectionRunTest : public ::testing::Test {
 protected:
  CollectionRunTest() : store(dir / "store") {
    store.WriteGlobalDat();
    testing::WriteManyLogs(store.LogFolder(), 3, 10);
  }

  ProcessResult Cli(std::vector<std::string> words) {
    words.insert(words.begin(),
                 {"--host", store.HostFolder(), "--now", "2001/02/03 04:05:06", "--cluster-size", "4096"});
    return RunCli(dir, words);
  }

  testing::TempDir dir;
  fixtures::StoreBuilder store;
};

TEST_F(CollectionRunTest, JobsAndTheCacheChangeNothingInTheOutput) {
  const std::vector<std::vector<std::string>> commands = {
      {"details-by-conditions", "--all", "--min-size-kb", "0", "--sort", "gain"},
      {"details", "FORUM1", "--sort", "size", "--descending"},
      {"compaction-report", "--all"},
      {"detail", "FORUM0", "MES_03.LOG"},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.front());
    auto with = [&](std::vector<std::string> options) {
      options.insert(options.end(), command.begin(), command.end());
      return Cli(options);
    };
    ProcessResult plain = with({"--jobs", "1", "--no-cache"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_FALSE(plain.out.empty());
    for (const auto& options : std::vector<std::vector<std::string>>{
             {"--jobs", "4", "--no-cache"}, {"--jobs", "4"}, {"--jobs", "4"}, {"-j", "1"}, {}}) {
      ProcessResult run = with(options);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.out, plain.out);
      EXPECT_EQ(run.err, "");
    }
  }
  struct stat st {};
  EXPECT_EQ(::stat((dir / "cache/Tessik/analyses.sqlite3").c_str(), &st), 0);

  // Saved with -o, byte for byte the same too.
  ASSERT_EQ(
      Cli({"--no-cache", "-j", "1", "details-by-conditions", "--all", "--min-size-kb", "0", "-o", dir / "one.txt"})
          .status,
      0);
  ASSERT_EQ(Cli({"details-by-conditions", "--all", "--min-size-kb", "0", "-o", dir / "cached.txt"}).status, 0);
  EXPECT_EQ(ReadBytes(dir / "cached.txt"), ReadBytes(dir / "one.txt"));
}

TEST_F(CollectionRunTest, ACacheThatCannotBeUsedIsOneLineOnStandardError) {
  ProcessResult plain = Cli({"--no-cache", "details-by-conditions", "--all", "--min-size-kb", "0"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  testing::WriteBytes(dir / "cache/Tessik/analyses.sqlite3", std::string(4096, '?'));
  ProcessResult run = Cli({"details-by-conditions", "--all", "--min-size-kb", "0"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, plain.out);
  ASSERT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_TRUE(run.err.starts_with("tessik-cli: 解析結果のキャッシュが壊れていたため、作り直します")) << run.err;
  // Made anew: the next run is quiet.
  run = Cli({"details-by-conditions", "--all", "--min-size-kb", "0"});
  EXPECT_EQ(run.out, plain.out);
  EXPECT_EQ(run.err, "");
}

// A log that changes on every reading is left out of the report and told
// of on standard error, and the command fails once its report is out.
TEST_F(CollectionRunTest, ALogThatKeepsChangingIsToldOfAndFailsTheCommand) {
  const std::string log = store.LogFolder() + "FORUM1/MES_02.LOG";
  fixtures::WriteLargeLog(log, 600 << 10, 1);
  testing::ChangeInMidRead mid(log, 100 << 10, 1000, [&] { testing::AppendBytes(log, "x\r\n"); });
  std::ostringstream output, errors;
  EXPECT_EQ(RunCli({"--host", store.HostFolder(), "--no-cache", "details", "FORUM1"}, output, errors, {}), 1);
  EXPECT_EQ(errors.str(), "tessik-cli: " + log + ": 読み取り中にログが変更されました\n");
  EXPECT_NE(output.str().find("MES_01.LOG"), std::string::npos) << output.str();
  EXPECT_EQ(output.str().find("MES_02.LOG"), std::string::npos) << output.str();
}

// A stopped command ends with status 130 and leaves its -o file unwritten,
// whether the stop comes before the work or during it.
TEST_F(CollectionRunTest, AStoppedCommandExitsWith130AndWritesNoFile) {
  const std::string out = dir / "out.txt";
  const std::vector<std::string> words = {
      "--host", store.HostFolder(), "--jobs", "2",  "--no-cache", "details-by-conditions",
      "--all",  "--min-size-kb",    "0",      "-o", out};
  std::stop_source stopped;
  stopped.request_stop();
  std::ostringstream output, errors;
  EXPECT_EQ(RunCli(words, output, errors, stopped.get_token()), 130);
  EXPECT_EQ(errors.str(), "tessik-cli: 中止しました\n");
  struct stat st {};
  EXPECT_NE(::stat(out.c_str(), &st), 0);

  std::ostringstream quiet;
  EXPECT_EQ(RunCli(words, output, quiet, std::stop_token()), 0) << quiet.str();
  EXPECT_EQ(::stat(out.c_str(), &st), 0);
}

// Ctrl-C reaches the program as SIGINT: the watcher turns it into the stop.
TEST(InterruptStop, SigintRequestsTheStop) {
  InterruptStop interrupt;
  std::stop_token token = interrupt.Token();
  EXPECT_FALSE(token.stop_requested());
  ASSERT_EQ(::kill(::getpid(), SIGINT), 0);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!token.stop_requested() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(token.stop_requested());
}

}  // namespace
}  // namespace tessik

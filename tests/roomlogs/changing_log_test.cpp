// A log that the host appends to, cuts short or replaces while it is read:
// the figures are those of one state of the log, the one the scan says it
// read, or the scan fails saying the log kept changing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "fixtures/large_log_writer.h"
#include "roomlogs/log_analysis.h"
#include "support/log_changes.h"
#include "support/same_analysis.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

constexpr int64_t kLogBytes = 600 << 10;

// Read in small pieces, in parts side by side.
ScanOptions SmallReadsInParts(bool keepRecords) {
  ScanOptions options;
  options.bufferSize = 16 << 10;
  options.threads = 2;
  options.smallestPart = 64 << 10;
  options.keepRecords = keepRecords;
  return options;
}

struct Change {
  const char* what;
  std::function<void(const std::string& log, const std::string& other)> make;
};

const Change kChanges[] = {
    {"appended to", [](const std::string& log, const std::string& other) { testing::AppendBytes(log, other); }},
    {"cut short",
     [](const std::string& log, const std::string&) {
       testing::CutShort(log, static_cast<int64_t>(std::filesystem::file_size(log)) * 3 / 4);
     }},
    {"replaced by rename",
     [](const std::string& log, const std::string& other) { testing::ReplaceByRename(log, other); }},
};

class ChangingLog : public ::testing::Test {
 protected:
  void SetUp() override { WriteLogs(); }
  void WriteLogs() {
    fixtures::WriteLargeLog(log_, kLogBytes, 1);
    fixtures::WriteLargeLog(dir_ / "other.LOG", kLogBytes / 2, 2);
    other_ = testing::ReadBytes(dir_ / "other.LOG");
  }

  testing::TempDir dir_;
  const std::string log_ = dir_ / "MES_01.LOG";
  std::string other_;
};

TEST_F(ChangingLog, ChangedOnceIsReadAgainAndGivesTheFiguresOfTheStateRead) {
  for (const Change& change : kChanges)
    for (bool keepRecords : {true, false}) {
      WriteLogs();
      const std::string where = std::string(change.what) + (keepRecords ? ", records kept" : "");
      LogAnalysis analysis;
      FileIdentity read;
      {
        testing::ChangeInMidRead mid(log_, kLogBytes / 4, 1, [&] { change.make(log_, other_); });
        read = ScanArticles(log_, analysis, SmallReadsInParts(keepRecords));
        ASSERT_EQ(mid.Changes(), 1) << where;
      }
      EXPECT_EQ(read, LocalFileSystem().Stat(log_)->identity) << where;
      LogAnalysis now;
      ScanArticles(log_, now, SmallReadsInParts(keepRecords));
      testing::ExpectSameAnalysis(analysis, now, where);
      EXPECT_GE(read.size, RetainedBytes(analysis)) << where;
    }
}

TEST_F(ChangingLog, ChangedOnEveryReadingIsAnError) {
  for (const Change& change : kChanges) {
    WriteLogs();
    testing::ChangeInMidRead mid(log_, kLogBytes / 8, 100, [&] { change.make(log_, other_); });
    LogAnalysis analysis;
    try {
      ScanArticles(log_, analysis, SmallReadsInParts(false));
      ADD_FAILURE() << change.what << ": no error";
    } catch (const LogChanged& e) {
      EXPECT_EQ(e.what(), DiskNameToCp932(log_) + Sjis(": 読み取り中にログが変更されました")) << change.what;
    }
    EXPECT_GE(mid.Changes(), 2) << change.what;
  }
}

}  // namespace
}  // namespace tessik

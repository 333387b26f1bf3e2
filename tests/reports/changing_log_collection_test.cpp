// Collections over a log that the host changes while it is read: a log
// changed once gives the row of the state read, one that keeps changing is
// left out and told of, and many jobs never hold more files open than the
// process may.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "fixtures/large_log_writer.h"
#include "platform/cluster_size_override.h"
#include "reports/detail_collection.h"
#include "reports/detail_list_report.h"
#include "roomlogs/log_analysis.h"
#include "support/log_changes.h"
#include "support/many_logs.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

const DateTime kNow = MakeDateTime(2001, 2, 3, 4, 5, 6);
constexpr int64_t kLogBytes = 600 << 10;  // more than one read of a collection's scan

DetailConditions EveryLog() {
  DetailConditions conditions;
  conditions.sizeEnabled = true;
  return conditions;
}

class ChangingLogCollection : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = testing::WriteManyLogs(dir_ / "LOG/", 2, 6);
    changing_ = store_.paths[3];
    fixtures::WriteLargeLog(changing_, kLogBytes, 1);
    fixtures::WriteLargeLog(dir_ / "other.LOG", kLogBytes / 2, 2);
    other_ = testing::ReadBytes(dir_ / "other.LOG");
    run_.jobs = 2;
    run_.logLeftOut = [this](const std::string& text) { told_.push_back(text); };
  }

  std::vector<RoomLogEntry> Rooms() const {
    std::vector<RoomLogEntry> rooms;
    for (const std::string& path : store_.paths)
      rooms.push_back({std::string(BaseName(path)), "room", "99/01/01", "01/01/01", path, {}, 0});
    return rooms;
  }

  // Both collections' reports, as bytes to compare.
  std::vector<std::string> Reports(const CollectionRun& run) {
    DetailCollection byConditions =
        CollectDetailsByConditions(clusters_, store_.logFolder, store_.forums, EveryLog(), {}, run);
    std::vector<std::string> lines =
        DetailListReportLines(byConditions.caption, kNow, DetailOrderKey::kFile, byConditions.rows);
    for (std::string& line :
         DetailListReportLines("F", kNow, DetailOrderKey::kFile, CollectForumDetails(clusters_, "F", Rooms(), {}, run)))
      lines.push_back(std::move(line));
    return lines;
  }

  testing::TempDir dir_;
  testing::ManyLogs store_;
  std::string changing_;
  std::string other_;
  ClusterSizeOverride clusters_{LocalFileSystem(), 4096};
  CollectionRun run_;
  std::vector<std::string> told_;
};

// Appended to in the middle of the read: the row is that of the log as it is
// now, its size and its gain, never a negative gain.
TEST_F(ChangingLogCollection, ALogChangedOnceGivesTheRowOfTheStateRead) {
  std::vector<std::string> changed;
  {
    testing::ChangeInMidRead mid(changing_, kLogBytes / 4, 2, [&] { testing::AppendBytes(changing_, other_); });
    changed = Reports(run_);
    ASSERT_EQ(mid.Changes(), 2);  // once in each collection
  }
  EXPECT_EQ(changed, Reports(run_));
  EXPECT_TRUE(told_.empty());
}

// With the cache: the log changed once is kept under the state that was
// read (its time put back, so that it may be kept), with that state's
// figures: the next run takes it from the cache, and its rows are those of a
// run without the cache.
TEST_F(ChangingLogCollection, TheCacheKeepsTheStateRead) {
  CollectionRun cached = run_;
  cached.cachePath = dir_ / "cache/analyses.sqlite3";
  {
    testing::ChangeInMidRead mid(changing_, kLogBytes / 4, 1, [&] {
      testing::AppendBytes(changing_, other_);
      testing::SetModified(changing_, MakeDateTime(2001, 1, 1));
    });
    Reports(cached);
    ASSERT_EQ(mid.Changes(), 1);
  }
  int reads = 0;
  SetLogReadHookForTesting([&](const std::string& path, int64_t) { reads += path == changing_; });
  const std::vector<std::string> fromTheCache = Reports(cached);
  SetLogReadHookForTesting({});
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(fromTheCache, Reports(run_));
}

// Replaced on every reading: the collections leave it out and tell why; a
// run that cannot tell of it fails as on a log that cannot be read.
TEST_F(ChangingLogCollection, ALogThatKeepsChangingIsLeftOutAndToldOf) {
  const std::string told = DiskNameToCp932(changing_) + Sjis(": 読み取り中にログが変更されました");
  testing::ChangeInMidRead mid(changing_, kLogBytes / 8, 1000,
                               [&] { testing::ReplaceByRename(changing_, testing::ReadBytes(changing_) + other_); });
  const DetailCollection byConditions =
      CollectDetailsByConditions(clusters_, store_.logFolder, store_.forums, EveryLog(), {}, run_);
  const std::vector<DetailRow> details = CollectForumDetails(clusters_, "F", Rooms(), {}, run_);
  EXPECT_EQ(told_, std::vector<std::string>(2, told));
  EXPECT_EQ(byConditions.rows.size() + 1, store_.paths.size());
  EXPECT_EQ(details.size() + 1, store_.paths.size());
  for (const DetailRow& row : details) EXPECT_NE(row.Path, changing_);

  CollectionRun plain;
  plain.jobs = 2;
  EXPECT_THROW(CollectForumDetails(clusters_, "F", Rooms(), {}, plain), LogChanged);
  EXPECT_THROW(CollectDetailsByConditions(clusters_, store_.logFolder, store_.forums, EveryLog(), {}, plain),
               LogChanged);
}

// Many more jobs than files may be open, each log held open a while: the
// collection still reads every log.
TEST_F(ChangingLogCollection, ManyJobsHoldNoMoreFilesOpenThanTheProcessMay) {
  const testing::ManyLogs store = testing::WriteManyLogs(dir_ / "MANY/", 4, 30);
  struct rlimit before {};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
  struct rlimit low = before;
  low.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  SetLogReadHookForTesting(
      [](const std::string&, int64_t) { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
  CollectionRun many;
  many.jobs = 256;
  std::string error;
  size_t rows = 0;
  try {
    rows = CollectDetailsByConditions(clusters_, store.logFolder, store.forums, EveryLog(), {}, many).rows.size();
  } catch (const Error& e) {
    error = e.what();
  }
  SetLogReadHookForTesting({});
  setrlimit(RLIMIT_NOFILE, &before);
  EXPECT_EQ(error, "");
  EXPECT_EQ(rows, store.paths.size());
}

}  // namespace
}  // namespace tessik

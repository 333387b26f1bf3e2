// The collections read their logs on several threads and come out as one
// thread reading them in order would make them: the same rows, lines and
// progress, the same first error, and a stop at any point ends them.

#include <gtest/gtest.h>

#include <chrono>

#include "fixtures/log_builder.h"
#include "platform/cancellation.h"
#include "platform/cluster_size_override.h"
#include "platform/errors.h"
#include "reports/compaction_reports.h"
#include "reports/detail_collection.h"
#include "reports/detail_list_report.h"
#include "roomlogs/log_lines.h"
#include "roomlogs/room_header.h"
#include "roomlogs/room_list.h"
#include "support/many_logs.h"
#include "support/slow_file_system.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using namespace std::chrono_literals;
using testing::ManyLogs;
using testing::SlowFileSystem;
using testing::TempDir;

const DateTime kNow = MakeDateTime(2001, 2, 3, 4, 5, 6);

DetailConditions EveryLog() {
  DetailConditions conditions;
  conditions.sizeEnabled = true;
  return conditions;
}

// What a collection produced, as bytes to compare.
struct Outcome {
  std::vector<std::string> lines;
  std::vector<std::string> progress;
  std::string error;
};

CollectionRun OnThreads(unsigned jobs, std::stop_token stop = {}) {
  CollectionRun run;
  run.jobs = jobs;
  run.stop = std::move(stop);
  return run;
}

std::string ProgressText(const Progress& p) {
  return p.status + " " + std::to_string(p.done) + "/" + std::to_string(p.total);
}

Outcome ByConditions(const FileSystem& fs, const ManyLogs& store, const DetailConditions& conditions, unsigned jobs) {
  Outcome outcome;
  try {
    DetailCollection result = CollectDetailsByConditions(
        fs, store.logFolder, store.forums, conditions,
        [&](const Progress& p) { outcome.progress.push_back(ProgressText(p)); }, OnThreads(jobs));
    outcome.lines = DetailListReportLines(result.caption, kNow, DetailOrderKey::kFile, result.rows);
  } catch (const Error& e) {
    outcome.error = e.what();
  }
  return outcome;
}

Outcome CompactionReport(const FileSystem& fs, const ManyLogs& store, unsigned jobs) {
  Outcome outcome;
  try {
    outcome.lines = CheckedForumsReportLines(
        fs, store.logFolder, store.forums, kNow,
        [&](const Progress& p) { outcome.progress.push_back(ProgressText(p)); }, OnThreads(jobs));
  } catch (const Error& e) {
    outcome.error = e.what();
  }
  return outcome;
}

std::vector<RoomLogEntry> RoomsOf(const ManyLogs& store) {
  std::vector<RoomLogEntry> rooms;
  for (const std::string& path : store.paths)
    rooms.push_back({std::string(BaseName(path)), "room", "99/01/01", "01/01/01", path, {}, 0});
  return rooms;
}

Outcome ForumDetails(const FileSystem& fs, const ManyLogs& store, unsigned jobs) {
  Outcome outcome;
  try {
    std::vector<DetailRow> rows = CollectForumDetails(
        fs, "F", RoomsOf(store), [&](const Progress& p) { outcome.progress.push_back(ProgressText(p)); },
        OnThreads(jobs));
    outcome.lines = DetailListReportLines("F", kNow, DetailOrderKey::kFile, rows);
  } catch (const Error& e) {
    outcome.error = e.what();
  }
  return outcome;
}

void ExpectSame(const Outcome& one, const Outcome& many) {
  EXPECT_EQ(many.lines, one.lines);
  EXPECT_EQ(many.progress, one.progress);
  EXPECT_EQ(many.error, one.error);
}

class ParallelCollection : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = testing::WriteManyLogs(dir_ / "LOG/");
    // The earlier a log, the longer its look takes: threads finish the logs
    // roughly last to first.
    for (size_t i = 0; i < store_.paths.size(); ++i)
      slow_.SetWait(store_.paths[i], std::chrono::microseconds(200 * (store_.paths.size() - i)));
  }

  TempDir dir_;
  ManyLogs store_;
  ClusterSizeOverride clusters_{LocalFileSystem(), 4096};
  SlowFileSystem slow_{0us, clusters_};
};

TEST_F(ParallelCollection, EveryCollectionIsTheSameOnManyThreadsAsOnOne) {
  DetailConditions gain;
  gain.gainEnabled = true;
  gain.minGainBytes = 1;
  for (unsigned jobs : {2u, 4u, 8u}) {
    SCOPED_TRACE(jobs);
    Outcome one = ByConditions(clusters_, store_, EveryLog(), 1);
    ASSERT_TRUE(one.error.empty()) << one.error;
    ASSERT_GT(one.lines.size(), 40u);
    ExpectSame(one, ByConditions(slow_, store_, EveryLog(), jobs));
    ExpectSame(ByConditions(clusters_, store_, gain, 1), ByConditions(slow_, store_, gain, jobs));
    ExpectSame(CompactionReport(clusters_, store_, 1), CompactionReport(slow_, store_, jobs));
    ExpectSame(ForumDetails(clusters_, store_, 1), ForumDetails(slow_, store_, jobs));
  }
}

// Two logs in the middle go bad, the later one first: every run reports the
// earlier one, after the same progress.
TEST_F(ParallelCollection, TheErrorIsTheOneOneThreadMeetsFirst) {
  const std::string& invalidDate = store_.paths[9];
  const std::string& gone = store_.paths[20];
  fixtures::LogBuilder bad;
  bad.RoomHeader(1, "Bad", MakeDateTime(1999, 1, 1))
      .Article({.number = 1, .posted = MakeDateTime(1997, 13, 1), .body = {"x"}});
  testing::WriteBytes(invalidDate, bad.Bytes(), MakeDateTime(2000, 1, 1));
  std::remove(gone.c_str());
  slow_.SetWait(gone, 0us);

  Outcome one = ByConditions(clusters_, store_, EveryLog(), 1);
  ASSERT_NE(one.error.find(DiskNameToCp932(invalidDate)), std::string::npos) << one.error;
  Outcome details = ForumDetails(clusters_, store_, 1);
  ASSERT_FALSE(details.error.empty());
  for (unsigned jobs : {2u, 4u}) {
    SCOPED_TRACE(jobs);
    ExpectSame(one, ByConditions(slow_, store_, EveryLog(), jobs));
    ExpectSame(details, ForumDetails(slow_, store_, jobs));
  }

  // Gone too, the bad log is now the first missing one.
  std::remove(invalidDate.c_str());
  Outcome missing = ForumDetails(clusters_, store_, 1);
  ASSERT_NE(missing.error.find(DiskNameToCp932(invalidDate)), std::string::npos);
  ExpectSame(missing, ForumDetails(slow_, store_, 4));
}

// A stop when the progress comes to a log, for every kind of collection and
// on one thread and several: Cancelled, and no progress past that log.
TEST_F(ParallelCollection, AStopEndsEveryCollection) {
  for (unsigned jobs : {1u, 4u}) {
    for (size_t at : {size_t{0}, size_t{7}, store_.paths.size() - 1}) {
      SCOPED_TRACE(std::to_string(jobs) + " jobs, stop at log " + std::to_string(at));
      std::stop_source stop;
      CollectionRun run = OnThreads(jobs, stop.get_token());
      size_t seen = 0;
      auto progress = [&](const Progress& p) {
        EXPECT_LE(p.done, at);
        if (p.done == at) stop.request_stop();
        ++seen;
      };
      EXPECT_THROW(CollectDetailsByConditions(slow_, store_.logFolder, store_.forums, EveryLog(), progress, run),
                   Cancelled);
      stop = {};
      run.stop = stop.get_token();
      EXPECT_THROW(CheckedForumsReportLines(slow_, store_.logFolder, store_.forums, kNow, progress, run), Cancelled);
      stop = {};
      run.stop = stop.get_token();
      EXPECT_THROW(CollectForumDetails(slow_, "F", RoomsOf(store_), progress, run), Cancelled);
      EXPECT_EQ(seen, 3 * (at + 1));
    }
  }
}

// Inside one log the scan looks at the stop at every refill of its buffer.
TEST(ScanStop, AStopInsideALogEndsItsScanAtTheNextBuffer) {
  TempDir dir;
  fixtures::LogBuilder log;
  log.RoomHeader(1, "Room", MakeDateTime(1999, 1, 1));
  for (int i = 1; i <= 2000; ++i) log.Article({.number = i, .body = {std::string(200, 'x')}});
  testing::WriteBytes(dir / "MES_01.LOG", log.Bytes(), MakeDateTime(2000, 1, 1));

  std::stop_source stop;
  LogLineReader reader(dir / "MES_01.LOG", 4096, std::nullopt, kLongestHeldLogLine, INT64_MAX, stop.get_token());
  std::string_view line;
  ASSERT_TRUE(reader.NextLine(line));
  stop.request_stop();
  int64_t lines = 1;
  EXPECT_THROW(while (reader.NextLine(line))++ lines, Cancelled);
  EXPECT_LT(lines, 4096 / 2);  // no further than one buffer of lines

  LogAnalysis analysis;
  EXPECT_THROW(ScanArticles(dir / "MES_01.LOG", analysis, {}, stop.get_token()), Cancelled);
  EXPECT_THROW(FindRoomHeader(dir / "MES_01.LOG", LogPlace::kForum, stop.get_token()), Cancelled);
  EXPECT_NO_THROW(ScanArticles(dir / "MES_01.LOG", analysis));
  EXPECT_EQ(analysis.Articles.size(), 2000u);
}

}  // namespace
}  // namespace tessik

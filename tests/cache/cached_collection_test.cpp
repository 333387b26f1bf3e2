// Collections with the cache of analyses: a second run reads only the logs
// that changed, and whatever is wrong with the database, the collection
// comes out the same, with one notice.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "cache_database.h"
#include "platform/cluster_size_override.h"
#include "reports/compaction_reports.h"
#include "reports/detail_collection.h"
#include "reports/detail_list_report.h"
#include "support/child_process.h"
#include "support/many_logs.h"
#include "support/slow_file_system.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::CacheDatabase;
using testing::ManyLogs;
using testing::TempDir;

const DateTime kNow = MakeDateTime(2001, 2, 3, 4, 5, 6);

class CachedCollection : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = testing::WriteManyLogs(dir_ / "LOG/");
    ::chmod(dir_.path().c_str(), 0755);  // for the run as another user below
    expected_ = Lines("", 1);
    ASSERT_GT(expected_.size(), 40u);
  }

  // The report of the collection under conditions (every log) and the
  // compaction-date report, run with the cache at cachePath (on `fs`, or on
  // this machine's file system).
  std::vector<std::string> Lines(const std::string& cachePath, unsigned jobs, const FileSystem* fs = nullptr) {
    if (fs == nullptr) fs = &clusters_;
    CollectionRun run;
    run.jobs = jobs;
    run.cachePath = cachePath;
    run.cacheNotice = [this](const std::string& notice) { notices_.push_back(notice); };
    DetailConditions every;
    every.sizeEnabled = true;
    DetailCollection result = CollectDetailsByConditions(*fs, store_.logFolder, store_.forums, every, {}, run);
    std::vector<std::string> lines = DetailListReportLines(result.caption, kNow, DetailOrderKey::kFile, result.rows);
    for (std::string& line : CheckedForumsReportLines(*fs, store_.logFolder, store_.forums, kNow, {}, run))
      lines.push_back(std::move(line));
    return lines;
  }

  // The log written again as it was, at its old time: only its change time moves.
  static void Rewrite(const std::string& path) {
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    testing::WriteBytes(path, testing::ReadBytes(path));
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }

  std::string CachePath() const { return dir_ / "cache/Tessik/analyses.sqlite3"; }

  TempDir dir_;
  ManyLogs store_;
  ClusterSizeOverride clusters_{LocalFileSystem(), 4096};
  std::vector<std::string> expected_;
  std::vector<std::string> notices_;
};

// The entries are found again: an entry altered in the cache shows in the
// next collection, until its log is written to. One altered in the file
// behind the cache's back (its checksum not made again) counts as missing.
TEST_F(CachedCollection, ASecondRunTakesTheAnalysesOfUnchangedLogsFromTheCache) {
  EXPECT_EQ(Lines(CachePath(), 4), expected_);
  EXPECT_EQ(Lines(CachePath(), 4), expected_);
  EXPECT_EQ(Lines(CachePath(), 1), expected_);
  EXPECT_TRUE(notices_.empty());

  CacheDatabase db(CachePath());
  ASSERT_EQ(db.Number("SELECT count(*) FROM analyses"), static_cast<int64_t>(store_.paths.size()));
  ASSERT_EQ(db.Number("SELECT count(*) FROM analyses WHERE room_header IS NULL"), 0);
  ASSERT_EQ(db.Execute("UPDATE analyses SET article_bytes = article_bytes + 1024"), SQLITE_OK);
  EXPECT_EQ(Lines(CachePath(), 4), expected_);

  {
    AnalysisCacheOptions options;
    options.path = CachePath();
    AnalysisCache cache(options);
    for (const std::string& path : store_.paths) {
      const FileIdentity log = LocalFileSystem().Stat(path)->identity;
      const bool patio = path.find("/PATIO/") != std::string::npos;
      std::optional<LogSummary> summary = cache.Find(log, patio);
      ASSERT_TRUE(summary) << path;
      summary->scan.ArticleBytes += 1024;
      cache.Keep(log, patio, *summary);
    }
    cache.Save();
  }
  EXPECT_NE(Lines(CachePath(), 4), expected_);

  for (const std::string& path : store_.paths) Rewrite(path);
  EXPECT_EQ(Lines(CachePath(), 4), expected_);
  EXPECT_TRUE(notices_.empty());
}

// A log written in the last two seconds could be written again unseen
// within the same tick of its clock: it is read every time.
TEST_F(CachedCollection, ALogWrittenJustNowIsNotKept) {
  testing::WriteBytes(store_.paths[0], testing::ReadBytes(store_.paths[0]));  // the time of writing: now
  expected_ = Lines("", 1);
  EXPECT_EQ(Lines(CachePath(), 2), expected_);
  CacheDatabase db(CachePath());
  EXPECT_EQ(db.Number("SELECT count(*) FROM analyses"), static_cast<int64_t>(store_.paths.size()) - 1);
  struct stat st {};
  ASSERT_EQ(::stat(store_.paths[0].c_str(), &st), 0);
  EXPECT_EQ(db.Number("SELECT count(*) FROM analyses WHERE inode = " + std::to_string(st.st_ino)), 0);
}

// Three processes collecting at once, each on a cache made by none of them
// yet: one ends its collections while the others are still reading the cache
// in theirs. Each collection comes out the same, none is told the cache was
// in use, and every log has its entry.
TEST_F(CachedCollection, ThreeProcessesCollectingTogetherLoseNothing) {
  const std::string path = CachePath();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ::system(("rm -rf '" + dir_ / "cache" + "'").c_str());
    const std::vector<int> codes = testing::ExitCodesOfChildren(3, [&](size_t child) {
      testing::SlowFileSystem slow(std::chrono::milliseconds(child == 0 ? 1 : 20), clusters_);
      if (Lines(path, 2, &slow) != expected_) return 1;
      for (const std::string& notice : notices_)
        std::fprintf(stderr, "child %zu: %s\n", child, Cp932ToUtf8(notice).c_str());
      return notices_.empty() ? 0 : 2;
    });
    EXPECT_EQ(codes, std::vector<int>(3, 0));
    EXPECT_EQ(CacheDatabase(path).Number("SELECT count(*) FROM analyses"), static_cast<int64_t>(store_.paths.size()));
  }
}

// Runs `check` as a user without rights to the scratch folder (as root, in a
// child process of the user "nobody"): true when it returned true.
bool AsUnprivilegedUser(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  pid_t child = ::fork();
  if (child == 0) {
    const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
    ::_exit(dropped && check() ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Each way the database can be wrong: the collection is the same, the user
// is told once, and a database that can be made anew is, at once: the next
// collection finds it whole.
TEST_F(CachedCollection, ACacheThatCannotBeUsedIsNeverFatal) {
  const std::string path = CachePath();
  Lines(path, 1);
  const int64_t version = CacheDatabase(path).Number("PRAGMA user_version");
  ASSERT_GT(version, 0);
  struct Case {
    const char* name;
    std::function<void()> spoil;
    const char* notice;  // a part of the notice (UTF-8); null: none
    bool madeAnew;
  };
  std::unique_ptr<CacheDatabase> holder;
  const std::vector<Case> cases = {
      {"missing", [&] { testing::MakeFolder(dir_ / "cache/"); }, nullptr, true},
      {"damaged", [&] { testing::WriteBytes(path, std::string(8192, 'x')); }, "壊れていた", true},
      {"cut short",
       [&] {
         Lines(path, 2);
         std::string whole = testing::ReadBytes(path);
         ASSERT_GT(whole.size(), 8192u);
         testing::WriteBytes(path, whole.substr(0, 5000));
       },
       "壊れていた", true},
      {"of this version with another layout",
       [&] {
         testing::MakeFolder(dir_ / "cache/Tessik/");
         CacheDatabase db(path);
         db.Execute("CREATE TABLE analyses (device INTEGER, inode INTEGER, bytes INTEGER)");
         db.Execute("PRAGMA user_version = " + std::to_string(version));
       },
       "別の版", true},
      {"from another version",
       [&] {
         Lines(path, 2);
         CacheDatabase(path).Execute("PRAGMA user_version = 99");
       },
       "別の版", true},
      {"locked by another program",
       [&] {
         Lines(path, 2);
         Rewrite(store_.paths[3]);
         holder = std::make_unique<CacheDatabase>(path);
         ASSERT_EQ(holder->Execute("BEGIN IMMEDIATE; DELETE FROM analyses WHERE inode = 0"), SQLITE_OK);
       },
       "使用中", false},
      {"where a file stands in place of its folder", [&] { testing::WriteBytes(dir_ / "cache/Tessik", "x"); },
       "開けない", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ::system(("rm -rf '" + dir_ / "cache" + "'").c_str());
    c.spoil();
    notices_.clear();
    EXPECT_EQ(Lines(path, 4), expected_);
    if (c.notice == nullptr) {
      EXPECT_TRUE(notices_.empty());
    } else {
      // One notice for each of the two collections (each opens the cache).
      ASSERT_FALSE(notices_.empty());
      EXPECT_NE(Cp932ToUtf8(notices_[0]).find(c.notice), std::string::npos) << Cp932ToUtf8(notices_[0]);
      EXPECT_LE(notices_.size(), 2u);
    }
    holder.reset();
    if (c.madeAnew) {
      if (c.notice != nullptr) {
        EXPECT_EQ(notices_.size(), 1u);
      }
      {
        CacheDatabase db(path);
        EXPECT_EQ(db.Number("PRAGMA user_version"), version);
        EXPECT_EQ(db.Number("SELECT count(*) FROM analyses"), static_cast<int64_t>(store_.paths.size()));
      }
      notices_.clear();
      EXPECT_EQ(Lines(path, 2), expected_);
      EXPECT_TRUE(notices_.empty()) << Cp932ToUtf8(notices_[0]);
    }
  }

  // A folder the user may not write to: the collection runs without a cache.
  ::system(("rm -rf '" + dir_ / "cache" + "'").c_str());
  testing::MakeFolder(dir_ / "cache/Tessik/");
  ::chmod((dir_ / "cache/Tessik").c_str(), 0555);
  ::chmod((dir_ / "cache").c_str(), 0755);
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    notices_.clear();
    return Lines(path, 2) == expected_ && notices_.size() == 2 &&
           Cp932ToUtf8(notices_[0]).find("開けない") != std::string::npos;
  }));
}

}  // namespace
}  // namespace tessik

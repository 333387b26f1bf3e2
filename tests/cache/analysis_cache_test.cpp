// The cache database on its own: entries found again only for the same state
// of a log, the bound on its entries, and a full disk.

#include "cache/analysis_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "cache_database.h"
#include "support/temp_dir.h"

namespace tessik {
namespace {

using testing::CacheDatabase;
using testing::TempDir;

FileIdentity Log(uint64_t inode) { return {7, inode, 1000, 1'000'000'000'000'000'000, 1'000'000'000'000'000'001}; }

AnalysisCacheOptions Options(std::string path, size_t maxEntries = kDefaultCacheEntries, int64_t now = 0,
                             int64_t maxPages = 0) {
  AnalysisCacheOptions options;
  options.path = std::move(path);
  options.maxEntries = maxEntries;
  options.now = now;
  options.maxPages = maxPages;
  return options;
}

LogSummary Summary(int64_t articleBytes, std::optional<std::string> header = {}) {
  LogSummary summary;
  summary.scan.LineCount = 12;
  summary.scan.ArticleCount = 3;
  summary.scan.LowestNumber = 4;
  summary.scan.HighestNumber = 99;
  summary.scan.EarliestDate = MakeDateTime(1998, 2, 3, 4, 5);
  summary.scan.LatestDate = MakeDateTime(2001, 12, 31, 23, 59);
  summary.scan.FirstHeaderBytes = 60;
  summary.scan.ArticleBytes = articleBytes;
  summary.scan.Irregular = true;
  summary.roomHeader = std::move(header);
  return summary;
}

TEST(AnalysisCache, AnEntryIsFoundOnlyForTheSameStateOfTheLog) {
  TempDir dir;
  const std::string path = dir / "cache/Tessik/analyses.sqlite3";
  {
    AnalysisCache cache(Options(path));
    ASSERT_TRUE(cache.InUse()) << cache.Notice();
    cache.Keep(Log(1), false, Summary(500, std::string("header\x81\x40", 8)));
    cache.Keep(Log(2), true, Summary(600));
    cache.Save();
    EXPECT_EQ(cache.Notice(), "");
  }
  AnalysisCache cache(Options(path));
  auto found = cache.Find(Log(1), false);
  ASSERT_TRUE(found);
  const LogAnalysis& scan = found->scan;
  EXPECT_EQ(scan.LineCount, 12);
  EXPECT_EQ(scan.ArticleCount, 3);
  EXPECT_EQ(scan.LowestNumber, 4);
  EXPECT_EQ(scan.HighestNumber, 99);
  EXPECT_EQ(scan.EarliestDate, MakeDateTime(1998, 2, 3, 4, 5));
  EXPECT_EQ(scan.LatestDate, MakeDateTime(2001, 12, 31, 23, 59));
  EXPECT_EQ(scan.FirstHeaderBytes, 60);
  EXPECT_EQ(scan.ArticleBytes, 500);
  EXPECT_TRUE(scan.Irregular);
  EXPECT_EQ(found->roomHeader, std::string("header\x81\x40", 8));
  // A header read under the other PATIO rule does not count; the rest does.
  found = cache.Find(Log(1), true);
  ASSERT_TRUE(found);
  EXPECT_FALSE(found->roomHeader);
  EXPECT_FALSE(cache.Find(Log(2), true)->roomHeader);

  FileIdentity larger = Log(1), written = Log(1), changed = Log(1);
  larger.size += 1;
  written.modifiedNs += 1;
  changed.changedNs += 1;
  for (const FileIdentity& other : {larger, written, changed, Log(3)}) EXPECT_FALSE(cache.Find(other, false));
}

TEST(AnalysisCache, TheEntriesUsedLongestAgoGoBeyondTheBound) {
  TempDir dir;
  const std::string path = dir / "analyses.sqlite3";
  const int64_t day = 24 * 60 * 60;
  {
    AnalysisCache cache(Options(path, 4, 10 * day));
    for (uint64_t inode = 1; inode <= 4; ++inode) cache.Keep(Log(inode), false, Summary(100));
    cache.Save();
  }
  {
    // Log 1 is used again two days on; logs 2 to 4 are not.
    AnalysisCache cache(Options(path, 4, 12 * day));
    ASSERT_TRUE(cache.Find(Log(1), false));
    cache.Keep(Log(5), false, Summary(100));
    cache.Keep(Log(6), false, Summary(100));
    cache.Save();
  }
  CacheDatabase db(path);
  EXPECT_EQ(db.Number("SELECT count(*) FROM analyses"), 4);
  AnalysisCache cache(Options(path, 4, 12 * day));
  EXPECT_TRUE(cache.Find(Log(1), false));
  EXPECT_TRUE(cache.Find(Log(5), false));
  EXPECT_TRUE(cache.Find(Log(6), false));
  EXPECT_EQ(!!cache.Find(Log(2), false) + !!cache.Find(Log(3), false) + !!cache.Find(Log(4), false), 1);
}

// A disk with no room left (the database may not grow): the entries are not
// written, Save says so once and does not throw, and what was there stays.
TEST(AnalysisCache, AFullDiskLeavesTheCacheAsItWas) {
  TempDir dir;
  const std::string path = dir / "analyses.sqlite3";
  {
    AnalysisCache cache(Options(path));
    cache.Keep(Log(1), false, Summary(100));
    cache.Save();
  }
  int64_t pages = CacheDatabase(path).Number("PRAGMA page_count");
  ASSERT_GT(pages, 0);
  AnalysisCache cache(Options(path, kDefaultCacheEntries, 0, pages));
  ASSERT_TRUE(cache.InUse()) << cache.Notice();
  for (uint64_t inode = 2; inode < 2000; ++inode) cache.Keep(Log(inode), false, Summary(100, std::string(200, 'h')));
  EXPECT_NO_THROW(cache.Save());
  EXPECT_NE(cache.Notice().find("\x83\x66\x83\x42\x83\x58\x83\x4e"), std::string::npos) << cache.Notice();  // ディスク
  EXPECT_FALSE(cache.InUse());
  CacheDatabase db(path);
  EXPECT_EQ(db.Number("SELECT count(*) FROM analyses"), 1);
}

TEST(AnalysisCache, LivesInTheUsersCacheFolder) {
  const char* savedXdg = std::getenv("XDG_CACHE_HOME");
  const char* savedHome = std::getenv("HOME");
  std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
  setenv("HOME", "/home/user", 1);
  setenv("XDG_CACHE_HOME", "/var/cache/user", 1);
  EXPECT_EQ(DefaultAnalysisCachePath(), "/var/cache/user/Tessik/analyses.sqlite3");
  for (const char* ignored : {"", "relative/cache"}) {
    setenv("XDG_CACHE_HOME", ignored, 1);
    EXPECT_EQ(DefaultAnalysisCachePath(), "/home/user/.cache/Tessik/analyses.sqlite3");
  }
  unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(DefaultAnalysisCachePath(), "/home/user/.cache/Tessik/analyses.sqlite3");
  unsetenv("HOME");
  EXPECT_EQ(DefaultAnalysisCachePath(), "");
  if (savedXdg) setenv("XDG_CACHE_HOME", xdg.c_str(), 1);
  if (savedHome) setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace tessik

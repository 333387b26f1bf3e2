// The cache database on its own: entries found again only for the same state
// of a log, the bound on its entries, a full disk, a row changed on disk, and
// several processes using it at once.

#include "cache/analysis_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "cache_database.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "text/codec.h"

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

// Every figure kept of a log, and its room header.
void ExpectSameSummary(const LogSummary& found, const LogSummary& kept) {
  EXPECT_EQ(found.scan.LineCount, kept.scan.LineCount);
  EXPECT_EQ(found.scan.ArticleCount, kept.scan.ArticleCount);
  EXPECT_EQ(found.scan.LowestNumber, kept.scan.LowestNumber);
  EXPECT_EQ(found.scan.HighestNumber, kept.scan.HighestNumber);
  EXPECT_EQ(found.scan.EarliestDate, kept.scan.EarliestDate);
  EXPECT_EQ(found.scan.LatestDate, kept.scan.LatestDate);
  EXPECT_EQ(found.scan.FirstHeaderBytes, kept.scan.FirstHeaderBytes);
  EXPECT_EQ(found.scan.ArticleBytes, kept.scan.ArticleBytes);
  EXPECT_EQ(found.scan.Irregular, kept.scan.Irregular);
  EXPECT_EQ(found.roomHeader, kept.roomHeader);
}

// A byte of a row changed on disk (a bad sector, another program writing
// there): whichever byte it is, the log is read again rather than shown with
// other figures. Every byte of the row's cell, and of what lies around it,
// is changed in turn.
TEST(AnalysisCache, ARowWithAChangedByteCountsAsMissing) {
  TempDir dir;
  const std::string path = dir / "analyses.sqlite3";
  const std::string header = Sjis("- MES(01):雑談 98/02/03 -");
  const LogSummary kept = Summary(1615006, header);
  {
    AnalysisCache cache(Options(path));
    cache.Keep(Log(1), false, kept);
    cache.Save();
  }
  const std::string written = testing::ReadBytes(path);
  const size_t at = written.find(header);
  ASSERT_NE(at, std::string::npos);
  // The only cell of its page lies at the page's end: its numbers before the
  // room header, its flag, time and checksum after it.
  const size_t pageSize = 4096, pageEnd = (at / pageSize + 1) * pageSize;
  ASSERT_LE(pageEnd, written.size());
  size_t taken = 0;
  for (size_t i = at - 80; i < pageEnd; ++i) {
    for (unsigned char flip : {0x01, 0x80}) {
      std::string changed = written;
      changed[i] = static_cast<char>(changed[i] ^ flip);
      testing::WriteBytes(path, changed);
      AnalysisCache cache(Options(path));
      auto found = cache.Find(Log(1), false);
      if (!found) continue;
      SCOPED_TRACE(::testing::Message() << "byte " << i << " ^ " << int(flip));
      ExpectSameSummary(*found, kept);
      ++taken;
    }
  }
  EXPECT_GT(taken, 0u);  // bytes that hold nothing of the row's figures leave it as it was
}

// A database cut short, its damage found while reading or only while
// writing (in a file of two pages, the lookups find nothing and the writing
// finds the damage): the run that finds it says so and makes it anew, whole,
// with its entries; the next run finds them all and has nothing to say. (In
// a file of two pages holding a few rows, nothing finds the damage: the
// lookups find nothing, and the rows are written again.)
TEST(AnalysisCache, ADatabaseCutShortIsMadeAnewOnce) {
  for (uint64_t logs : {5, 30, 100}) {
    SCOPED_TRACE(logs);
    TempDir dir;
    const std::string path = dir / "analyses.sqlite3";
    auto keepAll = [&](AnalysisCache& cache) {
      for (uint64_t inode = 1; inode <= logs; ++inode)
        cache.Keep(Log(inode), false, Summary(100, std::string(40, 'h')));
      cache.Save();
    };
    {
      AnalysisCache cache(Options(path));
      keepAll(cache);
    }
    const std::string whole = testing::ReadBytes(path);
    ASSERT_GT(whole.size(), 5000u);
    testing::WriteBytes(path, whole.substr(0, 5000));
    {
      AnalysisCache cache(Options(path));
      for (uint64_t inode = 1; inode <= logs; ++inode) cache.Find(Log(inode), false);
      keepAll(cache);
      const std::string notice = Cp932ToUtf8(cache.Notice());
      if (!notice.empty()) {
        EXPECT_NE(notice.find("壊れていた"), std::string::npos) << notice;
        CacheDatabase db(path);
        EXPECT_EQ(db.Text("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(db.Number("SELECT count(*) FROM analyses"), static_cast<int64_t>(logs));
      }
    }
    AnalysisCache cache(Options(path));
    for (uint64_t inode = 1; inode <= logs; ++inode) EXPECT_TRUE(cache.Find(Log(inode), false)) << inode;
    cache.Save();
    EXPECT_EQ(cache.Notice(), "");
  }
}

// The database is in WAL mode (bytes 18 and 19 of its file are 2), so that a
// collection reading it never stops another process from writing: a new one,
// and one left in the mode of a rollback journal.
TEST(AnalysisCache, TheDatabaseIsInWalMode) {
  TempDir dir;
  const std::string path = dir / "analyses.sqlite3";
  auto fileFormat = [&path] { return testing::ReadBytes(path).substr(18, 2); };
  {
    AnalysisCache cache(Options(path));
    ASSERT_TRUE(cache.InUse()) << cache.Notice();
    cache.Keep(Log(1), false, Summary(100));
    cache.Save();
    EXPECT_EQ(CacheDatabase(path).Text("PRAGMA journal_mode"), "wal");
  }
  EXPECT_EQ(fileFormat(), "\x02\x02");
  ASSERT_EQ(CacheDatabase(path).Execute("PRAGMA journal_mode = DELETE"), SQLITE_OK);
  ASSERT_EQ(fileFormat(), "\x01\x01");
  {
    AnalysisCache cache(Options(path));
    EXPECT_TRUE(cache.Find(Log(1), false));
    EXPECT_EQ(CacheDatabase(path).Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(cache.Notice(), "");
  }
  EXPECT_EQ(fileFormat(), "\x02\x02");
}

// Three processes at once, each reading the cache through its collection
// while another writes its entries: every entry is written, and none of them
// is told the cache was in use.
TEST(AnalysisCache, ThreeProcessesTogetherKeepEveryEntry) {
  TempDir dir;
  const std::string path = dir / "analyses.sqlite3";
  {
    AnalysisCache cache(Options(path));
    cache.Keep(Log(1), false, Summary(100));
    cache.Save();
  }
  constexpr uint64_t kEach = 300;
  const std::vector<int> codes = testing::ExitCodesOfChildren(3, [&](size_t child) {
    AnalysisCache cache(Options(path));
    if (!cache.Find(Log(1), false)) return 2;  // the collection's reading has begun
    // The first ends its collection at once, the others later: their reading
    // lasts through its writing.
    std::this_thread::sleep_for(std::chrono::milliseconds(child == 0 ? 200 : 1500));
    for (uint64_t i = 0; i < kEach; ++i) cache.Keep(Log(10 + child * kEach + i), false, Summary(100));
    cache.Save();
    return cache.Notice().empty() && cache.InUse() ? 0 : 1;
  });
  EXPECT_EQ(codes, std::vector<int>(3, 0));
  EXPECT_EQ(CacheDatabase(path).Number("SELECT count(*) FROM analyses"), static_cast<int64_t>(3 * kEach + 1));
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

#pragma once
// The analyses of room logs kept between runs, so that a collection reads
// only the logs that changed since their last analysis. One SQLite database
// in the user's cache folder; an entry is found by the log's device and inode
// and counts only while its size and its modification and change times are
// still the same, and (for the room header) while the log is still inside or
// outside a PATIO folder as it was.
//
// One object serves one collection: it is opened at the start, answers and
// takes entries from any thread, and writes what it was given in one
// transaction at the end. Several processes may use the database at once: in
// WAL mode, one reading through a long collection never stops another from
// writing its entries, and a writer waits for the one writing before it.
// Each row carries a checksum of its fields, and a row that fails it (changed
// on disk) counts as missing.
//
// Nothing about the database is ever fatal: a database that is damaged, from
// another version or of another layout, locked by another program or on a
// full disk leaves the collection to run without it (and is made anew, once,
// when it can be), and the first such problem is told once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "cache/log_summary.h"
#include "platform/file_system.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tessik {

inline constexpr size_t kDefaultCacheEntries = 100000;

struct AnalysisCacheOptions {
  std::string path;                          // native path of the database file
  size_t maxEntries = kDefaultCacheEntries;  // the ones used longest ago go first
  // The most pages the database may grow to (0: no bound): how tests make
  // the disk look full.
  int64_t maxPages = 0;
  int64_t now = 0;  // seconds since 1970 (0: the clock's)
};

class AnalysisCache {
 public:
  // Never fails: a database that cannot be used leaves the cache empty, and
  // Notice() says why.
  explicit AnalysisCache(AnalysisCacheOptions options);
  ~AnalysisCache();
  AnalysisCache(const AnalysisCache&) = delete;
  AnalysisCache& operator=(const AnalysisCache&) = delete;

  // The summary kept for the log in this state, if any; its room header only
  // when it was read with the same PATIO rule.
  std::optional<LogSummary> Find(const FileIdentity& log, bool patioHeaderCounts);
  // Takes the summary of the log in this state, to be written by Save().
  void Keep(const FileIdentity& log, bool patioHeaderCounts, const LogSummary& summary);
  // Writes what was kept in one transaction and drops the oldest entries
  // beyond the bound. Never throws.
  void Save();

  // The first problem with the database (CP932, one line), or empty.
  std::string Notice() const;
  // Whether entries are found and kept (false once a problem stopped that).
  bool InUse() const;

 private:
  struct Entry;
  enum class Problem { kNone, kCannotOpen, kDamaged, kOtherVersion, kLocked, kFull, kFailed };
  enum class Layout { kOurs, kNone, kOther };

  bool OpenDatabase();
  int SwitchToWal(std::string& mode);
  int ReadLayout(Layout& layout);
  int MakeLayout(Layout& layout);
  bool Unusable(int code);
  bool Prepare();
  void Close();
  bool Rebuild();
  void Note(Problem problem, const std::string& detail = {});
  Problem ProblemOf(int code) const;
  void Fail(int code);
  void BeginReading();
  void EndReading();
  bool WriteKept();

  AnalysisCacheOptions options_;
  mutable std::mutex mutex_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* find_ = nullptr;
  bool inUse_ = false;
  bool reading_ = false;  // a read transaction is open
  bool rebuild_ = false;  // found damaged while running: made anew at Save()
  bool rebuilt_ = false;  // made anew once already
  Problem problem_ = Problem::kNone;
  std::string detail_;
  int64_t now_ = 0;  // this run's time, seconds since 1970: when the entries it uses were last used
  std::vector<Entry> kept_;
  std::vector<FileIdentity> touched_;  // found, but not used for a day
};

// Where the cache lives: $XDG_CACHE_HOME/Tessik/analyses.sqlite3, or
// ~/.cache/Tessik/analyses.sqlite3 ($XDG_CACHE_HOME unset, empty or not an
// absolute path); empty when neither tells a folder.
std::string DefaultAnalysisCachePath();

}  // namespace tessik

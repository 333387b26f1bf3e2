#include "cache/analysis_cache.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "text/codec.h"

namespace tessik {
namespace {

// user_version of the database: a new layout, or an analysis whose results
// change, gets a new number, and a database of another number is made anew.
constexpr int kCacheVersion = 1;
constexpr int kBusyMilliseconds = 250;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

constexpr const char* kSchema =
    "CREATE TABLE analyses ("
    " device INTEGER NOT NULL, inode INTEGER NOT NULL,"
    " size INTEGER NOT NULL, modified_ns INTEGER NOT NULL, changed_ns INTEGER NOT NULL,"
    " line_count INTEGER NOT NULL, article_count INTEGER NOT NULL,"
    " lowest_number INTEGER NOT NULL, highest_number INTEGER NOT NULL,"
    " earliest INTEGER NOT NULL, latest INTEGER NOT NULL,"
    " first_header_bytes INTEGER NOT NULL, article_bytes INTEGER NOT NULL, irregular INTEGER NOT NULL,"
    " room_header BLOB, header_patio INTEGER NOT NULL,"
    " used INTEGER NOT NULL,"
    " PRIMARY KEY (device, inode)) WITHOUT ROWID";

constexpr const char* kFind =
    "SELECT size, modified_ns, changed_ns, line_count, article_count, lowest_number, highest_number,"
    " earliest, latest, first_header_bytes, article_bytes, irregular, room_header, header_patio, used"
    " FROM analyses WHERE device = ?1 AND inode = ?2";

constexpr const char* kStore =
    "INSERT OR REPLACE INTO analyses VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15,"
    " ?16, ?17)";

constexpr const char* kTouch = "UPDATE analyses SET used = ?3 WHERE device = ?1 AND inode = ?2";

constexpr const char* kPrune =
    "DELETE FROM analyses WHERE (device, inode) IN (SELECT device, inode FROM analyses ORDER BY used"
    " LIMIT max(0, (SELECT count(*) FROM analyses) - ?1))";

int64_t AsColumn(uint64_t value) { return static_cast<int64_t>(value); }

DateTime DateTimeOfKey(int64_t key) {
  DateTime t;
  t.second = static_cast<int>(key % 100);
  t.minute = static_cast<int>(key / 100 % 100);
  t.hour = static_cast<int>(key / 10000 % 100);
  t.day = static_cast<int>(key / 1000000 % 100);
  t.month = static_cast<int>(key / 100000000 % 100);
  t.year = static_cast<int>(key / 10000000000);
  return t;
}

// The statement, finalized however the scope ends.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  int code() const { return code_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int code_;
};

int Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

bool MakeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
    std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

}  // namespace

struct AnalysisCache::Entry {
  FileIdentity log;
  bool patioHeaderCounts;
  LogSummary summary;
};

std::string DefaultAnalysisCachePath() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  std::string base;
  if (xdg != nullptr && xdg[0] == '/') {
    base = AsFolder(xdg);
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return {};
    base = AsFolder(home) + ".cache/";
  }
  return base + "Tessik/analyses.sqlite3";
}

AnalysisCache::AnalysisCache(AnalysisCacheOptions options) : options_(std::move(options)) {
  now_ = options_.now != 0 ? options_.now : static_cast<int64_t>(std::time(nullptr));
  inUse_ = OpenDatabase() && Prepare();
  if (!inUse_) Close();
}

AnalysisCache::~AnalysisCache() { Close(); }

void AnalysisCache::Close() {
  EndReading();
  sqlite3_finalize(find_);
  find_ = nullptr;
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Opens the database, made anew when it is missing, damaged or of another version.
bool AnalysisCache::OpenDatabase() {
  if (options_.path.empty()) {
    Note(Problem::kCannotOpen);
    return false;
  }
  if (!MakeFolders(FolderOf(options_.path))) {
    Note(Problem::kCannotOpen, std::strerror(errno));
    return false;
  }
  int code = sqlite3_open_v2(options_.path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    Note(Problem::kCannotOpen, db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    return false;
  }
  sqlite3_busy_timeout(db_, kBusyMilliseconds);
  if (options_.maxPages > 0) Execute(db_, ("PRAGMA max_page_count = " + std::to_string(options_.maxPages)).c_str());

  Statement version(db_, "PRAGMA user_version");
  code = version.code() == SQLITE_OK ? sqlite3_step(version.get()) : version.code();
  if (code != SQLITE_ROW) {
    Problem problem = ProblemOf(code);
    Note(problem, sqlite3_errmsg(db_));
    return problem == Problem::kDamaged && Rebuild();
  }
  const int found = sqlite3_column_int(version.get(), 0);
  if (found == kCacheVersion) return Execute(db_, "PRAGMA synchronous = NORMAL") == SQLITE_OK;

  if (found != 0) {
    Note(Problem::kOtherVersion);
    return Rebuild();
  }
  Statement tables(db_, "SELECT count(*) FROM sqlite_schema");
  code = tables.code() == SQLITE_OK ? sqlite3_step(tables.get()) : tables.code();
  if (code != SQLITE_ROW) {
    Note(ProblemOf(code), sqlite3_errmsg(db_));
    return false;
  }
  if (sqlite3_column_int(tables.get(), 0) != 0) {  // somebody else's database under our name
    Note(Problem::kOtherVersion);
    return Rebuild();
  }
  // A new database: its layout in one transaction.
  Execute(db_, "PRAGMA journal_mode = WAL");
  const std::string create = std::string("BEGIN IMMEDIATE; ") + kSchema +
                             "; PRAGMA user_version = " + std::to_string(kCacheVersion) + "; COMMIT";
  code = Execute(db_, create.c_str());
  if (code != SQLITE_OK) {
    Note(ProblemOf(code), sqlite3_errmsg(db_));
    Execute(db_, "ROLLBACK");
    return false;
  }
  return Execute(db_, "PRAGMA synchronous = NORMAL") == SQLITE_OK;
}

bool AnalysisCache::Prepare() {
  if (sqlite3_prepare_v2(db_, kFind, -1, &find_, nullptr) == SQLITE_OK) return true;
  Note(ProblemOf(sqlite3_errcode(db_)), sqlite3_errmsg(db_));
  return false;
}

// Removes the database and its journal files and opens it empty, once.
bool AnalysisCache::Rebuild() {
  static constexpr const char* kSuffixes[] = {"", "-wal", "-shm", "-journal"};
  if (rebuilt_) return false;
  rebuilt_ = true;
  Close();
  for (const char* suffix : kSuffixes) {
    std::string file = options_.path + suffix;
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return false;
  }
  return OpenDatabase();
}

AnalysisCache::Problem AnalysisCache::ProblemOf(int code) const {
  switch (code & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Problem::kDamaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Problem::kLocked;
    case SQLITE_FULL: return Problem::kFull;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM: return Problem::kCannotOpen;
    default: return Problem::kFailed;
  }
}

void AnalysisCache::Note(Problem problem, const std::string& detail) {
  if (problem_ != Problem::kNone) return;
  problem_ = problem;
  detail_ = detail;
}

// A failure while the collection runs: the cache is used no more; a damaged
// one is made anew when the collection ends.
void AnalysisCache::Fail(int code) {
  Problem problem = ProblemOf(code);
  Note(problem, db_ != nullptr ? sqlite3_errmsg(db_) : "");
  inUse_ = false;
  if (problem == Problem::kDamaged) rebuild_ = true;
}

// The lookups of a collection share one read transaction, which takes the
// database's locks once, not at every log.
void AnalysisCache::BeginReading() {
  if (!reading_) reading_ = Execute(db_, "BEGIN") == SQLITE_OK;
}

void AnalysisCache::EndReading() {
  if (!reading_) return;
  Execute(db_, "COMMIT");
  reading_ = false;
}

std::optional<LogSummary> AnalysisCache::Find(const FileIdentity& log, bool patioHeaderCounts) {
  std::lock_guard lock(mutex_);
  if (!inUse_) return std::nullopt;
  BeginReading();
  sqlite3_reset(find_);
  sqlite3_bind_int64(find_, 1, AsColumn(log.device));
  sqlite3_bind_int64(find_, 2, AsColumn(log.inode));
  const int code = sqlite3_step(find_);
  if (code == SQLITE_DONE) return std::nullopt;
  if (code != SQLITE_ROW) {
    Fail(code);
    return std::nullopt;
  }
  auto column = [this](int i) { return sqlite3_column_int64(find_, i); };
  if (column(0) != log.size || column(1) != log.modifiedNs || column(2) != log.changedNs) return std::nullopt;
  LogSummary summary;
  LogAnalysis& scan = summary.scan;
  scan.LineCount = column(3);
  scan.ArticleCount = column(4);
  scan.LowestNumber = static_cast<int32_t>(column(5));
  scan.HighestNumber = static_cast<int32_t>(column(6));
  scan.EarliestDate = DateTimeOfKey(column(7));
  scan.LatestDate = DateTimeOfKey(column(8));
  scan.FirstHeaderBytes = column(9);
  scan.ArticleBytes = column(10);
  scan.Irregular = column(11) != 0;
  if (sqlite3_column_type(find_, 12) != SQLITE_NULL && (column(13) != 0) == patioHeaderCounts) {
    const char* bytes = static_cast<const char*>(sqlite3_column_blob(find_, 12));
    summary.roomHeader.emplace(bytes != nullptr ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(find_, 12)));
  }
  if (column(14) < now_ - kSecondsPerDay) touched_.push_back(log);
  sqlite3_reset(find_);
  return summary;
}

void AnalysisCache::Keep(const FileIdentity& log, bool patioHeaderCounts, const LogSummary& summary) {
  std::lock_guard lock(mutex_);
  if (!inUse_ && !rebuild_) return;
  LogSummary kept;
  kept.scan = summary.scan;
  kept.scan.Articles = {};
  kept.roomHeader = summary.roomHeader;
  kept_.push_back({log, patioHeaderCounts, std::move(kept)});
}

void AnalysisCache::Save() {
  std::lock_guard lock(mutex_);
  EndReading();
  if (rebuild_) {
    rebuild_ = false;
    inUse_ = Rebuild() && Prepare();
  }
  if (!inUse_ || (kept_.empty() && touched_.empty())) return;
  if (!WriteKept()) Execute(db_, "ROLLBACK");
  kept_.clear();
  touched_.clear();
}

bool AnalysisCache::WriteKept() {
  int code = Execute(db_, "BEGIN IMMEDIATE");
  if (code != SQLITE_OK) {
    Fail(code);
    return false;
  }
  Statement store(db_, kStore);
  Statement touch(db_, kTouch);
  Statement prune(db_, kPrune);
  for (const Statement* statement : {&store, &touch, &prune})
    if (statement->code() != SQLITE_OK) {
      Fail(statement->code());
      return false;
    }
  for (const Entry& entry : kept_) {
    const LogAnalysis& scan = entry.summary.scan;
    sqlite3_stmt* s = store.get();
    sqlite3_reset(s);
    sqlite3_bind_int64(s, 1, AsColumn(entry.log.device));
    sqlite3_bind_int64(s, 2, AsColumn(entry.log.inode));
    sqlite3_bind_int64(s, 3, entry.log.size);
    sqlite3_bind_int64(s, 4, entry.log.modifiedNs);
    sqlite3_bind_int64(s, 5, entry.log.changedNs);
    sqlite3_bind_int64(s, 6, scan.LineCount);
    sqlite3_bind_int64(s, 7, scan.ArticleCount);
    sqlite3_bind_int64(s, 8, scan.LowestNumber);
    sqlite3_bind_int64(s, 9, scan.HighestNumber);
    sqlite3_bind_int64(s, 10, scan.EarliestDate.Key());
    sqlite3_bind_int64(s, 11, scan.LatestDate.Key());
    sqlite3_bind_int64(s, 12, scan.FirstHeaderBytes);
    sqlite3_bind_int64(s, 13, scan.ArticleBytes);
    sqlite3_bind_int(s, 14, scan.Irregular ? 1 : 0);
    if (entry.summary.roomHeader)
      sqlite3_bind_blob64(s, 15, entry.summary.roomHeader->data(), entry.summary.roomHeader->size(), SQLITE_TRANSIENT);
    else
      sqlite3_bind_null(s, 15);
    sqlite3_bind_int(s, 16, entry.patioHeaderCounts ? 1 : 0);
    sqlite3_bind_int64(s, 17, now_);
    code = sqlite3_step(s);
    if (code != SQLITE_DONE) {
      Fail(code);
      return false;
    }
  }
  for (const FileIdentity& log : touched_) {
    sqlite3_stmt* s = touch.get();
    sqlite3_reset(s);
    sqlite3_bind_int64(s, 1, AsColumn(log.device));
    sqlite3_bind_int64(s, 2, AsColumn(log.inode));
    sqlite3_bind_int64(s, 3, now_);
    code = sqlite3_step(s);
    if (code != SQLITE_DONE) {
      Fail(code);
      return false;
    }
  }
  if (!kept_.empty()) {
    sqlite3_bind_int64(prune.get(), 1, static_cast<int64_t>(options_.maxEntries));
    code = sqlite3_step(prune.get());
    if (code != SQLITE_DONE) {
      Fail(code);
      return false;
    }
  }
  code = Execute(db_, "COMMIT");
  if (code != SQLITE_OK) {
    Fail(code);
    return false;
  }
  return true;
}

bool AnalysisCache::InUse() const {
  std::lock_guard lock(mutex_);
  return inUse_;
}

std::string AnalysisCache::Notice() const {
  std::lock_guard lock(mutex_);
  std::string text;
  switch (problem_) {
    case Problem::kNone: return {};
    case Problem::kCannotOpen: text = Sjis("解析結果のキャッシュを開けないため、使わずに読みました"); break;
    case Problem::kDamaged: text = Sjis("解析結果のキャッシュが壊れていたため、作り直します"); break;
    case Problem::kOtherVersion: text = Sjis("解析結果のキャッシュが別の版のものだったため、作り直します"); break;
    case Problem::kLocked: text = Sjis("解析結果のキャッシュがほかで使用中のため、使わずに読みました"); break;
    case Problem::kFull: text = Sjis("ディスクがいっぱいのため、解析結果をキャッシュに書き込めませんでした"); break;
    case Problem::kFailed: text = Sjis("解析結果のキャッシュを使えなかったため、使わずに読みました"); break;
  }
  text += " (" + DiskNameToCp932(options_.path) + ")";
  if (!detail_.empty()) text += ": " + detail_;
  return text;
}

}  // namespace tessik

#include "cache/analysis_cache.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "cache/row_checksum.h"
#include "text/codec.h"

namespace tessik {
namespace {

// user_version of the database: a new layout, or an analysis whose results
// change, gets a new number, and a database of another number is made anew.
// 2: each row carries the checksum of its fields.
constexpr int kCacheVersion = 2;
// How long to wait for other processes writing their entries: the most one
// collection writes (100,000 entries, as many dropped) takes a few seconds
// on a slow machine.
constexpr int kBusyMilliseconds = 10000;
constexpr int kRetryMilliseconds = 20;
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
    " used INTEGER NOT NULL, checksum INTEGER NOT NULL,"
    " PRIMARY KEY (device, inode)) WITHOUT ROWID";

constexpr const char* kFind =
    "SELECT device, inode, size, modified_ns, changed_ns, line_count, article_count, lowest_number, highest_number,"
    " earliest, latest, first_header_bytes, article_bytes, irregular, room_header, header_patio, used, checksum"
    " FROM analyses WHERE device = ?1 AND inode = ?2";

constexpr const char* kStore =
    "INSERT OR REPLACE INTO analyses VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15,"
    " ?16, ?17, ?18)";

constexpr const char* kTouch = "UPDATE analyses SET used = ?3 WHERE device = ?1 AND inode = ?2";

constexpr const char* kPrune =
    "DELETE FROM analyses WHERE (device, inode) IN (SELECT device, inode FROM analyses ORDER BY used"
    " LIMIT max(0, (SELECT count(*) FROM analyses) - ?1))";

// The columns of one entry in the table's order: the numbers of the log's
// identity and analysis, its room header and the PATIO rule it was read
// with, when it was last used, and the checksum of all but that time.
struct Row {
  enum : size_t {
    kDevice,
    kInode,
    kSize,
    kModified,
    kChanged,
    kLines,
    kArticles,
    kLowest,
    kHighest,
    kEarliest,
    kLatest,
    kFirstHeaderBytes,
    kArticleBytes,
    kIrregular,
    kNumbers
  };
  enum : int { kRoomHeaderColumn = kNumbers, kHeaderPatioColumn, kUsedColumn, kChecksumColumn };

  std::array<int64_t, kNumbers> numbers{};
  std::optional<std::string> roomHeader;
  int64_t headerPatio = 0;

  int64_t Checksum() const {
    RowChecksum sum;
    for (int64_t number : numbers) sum.Add(number);
    sum.Add(roomHeader ? std::optional<std::string_view>(*roomHeader) : std::nullopt);
    sum.Add(headerPatio);
    return sum.Value();
  }
};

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

Row RowOf(const FileIdentity& log, bool patioHeaderCounts, const LogSummary& summary) {
  const LogAnalysis& scan = summary.scan;
  Row row;
  row.numbers = {
      AsColumn(log.device),  AsColumn(log.inode),   log.size,          log.modifiedNs,        log.changedNs,
      scan.LineCount,        scan.ArticleCount,     scan.LowestNumber, scan.HighestNumber,    scan.EarliestDate.Key(),
      scan.LatestDate.Key(), scan.FirstHeaderBytes, scan.ArticleBytes, scan.Irregular ? 1 : 0};
  row.roomHeader = summary.roomHeader;
  row.headerPatio = patioHeaderCounts ? 1 : 0;
  return row;
}

// The summary a row holds; its room header only when read with the same PATIO rule.
LogSummary SummaryOf(const Row& row, bool patioHeaderCounts) {
  const auto& n = row.numbers;
  LogSummary summary;
  LogAnalysis& scan = summary.scan;
  scan.LineCount = n[Row::kLines];
  scan.ArticleCount = n[Row::kArticles];
  scan.LowestNumber = static_cast<int32_t>(n[Row::kLowest]);
  scan.HighestNumber = static_cast<int32_t>(n[Row::kHighest]);
  scan.EarliestDate = DateTimeOfKey(n[Row::kEarliest]);
  scan.LatestDate = DateTimeOfKey(n[Row::kLatest]);
  scan.FirstHeaderBytes = n[Row::kFirstHeaderBytes];
  scan.ArticleBytes = n[Row::kArticleBytes];
  scan.Irregular = n[Row::kIrregular] != 0;
  if ((row.headerPatio != 0) == patioHeaderCounts) summary.roomHeader = row.roomHeader;
  return summary;
}

Row ReadRow(sqlite3_stmt* s) {
  Row row;
  for (size_t i = 0; i < Row::kNumbers; ++i) row.numbers[i] = sqlite3_column_int64(s, static_cast<int>(i));
  if (sqlite3_column_type(s, Row::kRoomHeaderColumn) != SQLITE_NULL) {
    const char* bytes = static_cast<const char*>(sqlite3_column_blob(s, Row::kRoomHeaderColumn));
    row.roomHeader.emplace(bytes != nullptr ? bytes : "",
                           static_cast<size_t>(sqlite3_column_bytes(s, Row::kRoomHeaderColumn)));
  }
  row.headerPatio = sqlite3_column_int64(s, Row::kHeaderPatioColumn);
  return row;
}

// The row's columns, its time of use and its checksum bound to parameters 1 to 18.
void BindRow(sqlite3_stmt* s, const Row& row, int64_t used) {
  for (size_t i = 0; i < Row::kNumbers; ++i) sqlite3_bind_int64(s, static_cast<int>(i) + 1, row.numbers[i]);
  if (row.roomHeader)
    sqlite3_bind_blob64(s, Row::kRoomHeaderColumn + 1, row.roomHeader->data(), row.roomHeader->size(),
                        SQLITE_TRANSIENT);
  else
    sqlite3_bind_null(s, Row::kRoomHeaderColumn + 1);
  sqlite3_bind_int64(s, Row::kHeaderPatioColumn + 1, row.headerPatio);
  sqlite3_bind_int64(s, Row::kUsedColumn + 1, used);
  sqlite3_bind_int64(s, Row::kChecksumColumn + 1, row.Checksum());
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

std::string TextColumn(sqlite3_stmt* s, int column) {
  const unsigned char* text = sqlite3_column_text(s, column);
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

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

  std::string mode;
  code = SwitchToWal(mode);
  if (code != SQLITE_OK) return Unusable(code);
  if (sqlite3_stricmp(mode.c_str(), "wal") != 0) {
    Note(Problem::kFailed, "journal_mode " + mode);
    return false;
  }
  Layout layout = Layout::kNone;
  code = ReadLayout(layout);
  if (code == SQLITE_OK && layout == Layout::kNone) code = MakeLayout(layout);
  if (code == SQLITE_OK) code = Execute(db_, "PRAGMA synchronous = NORMAL");
  if (code != SQLITE_OK) return Unusable(code);
  if (layout == Layout::kOther) {
    Note(Problem::kOtherVersion);
    return Rebuild();
  }
  return true;
}

// WAL lets a collection read the cache while another process writes its
// entries. The mode cannot change while a statement holds the database, so
// it is set before any other; the pragma answers with the mode in use. The
// change takes the database for a moment, and SQLite does not wait for that
// while another process is making the database: it is tried again until the
// busy time is over.
int AnalysisCache::SwitchToWal(std::string& mode) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyMilliseconds);
  for (;;) {
    Statement pragma(db_, "PRAGMA journal_mode = WAL");
    const int code = pragma.code() == SQLITE_OK ? sqlite3_step(pragma.get()) : pragma.code();
    if (code == SQLITE_ROW) {
      mode = TextColumn(pragma.get(), 0);
      return SQLITE_OK;
    }
    if ((code & 0xFF) != SQLITE_BUSY || std::chrono::steady_clock::now() >= giveUp) return code;
    sqlite3_sleep(kRetryMilliseconds);
  }
}

// Ours: this version, and no table but ours as we make it. None: a new
// file. Another: another version, another program's, or a table changed.
int AnalysisCache::ReadLayout(Layout& layout) {
  int version = 0;
  {
    Statement pragma(db_, "PRAGMA user_version");
    const int code = pragma.code() == SQLITE_OK ? sqlite3_step(pragma.get()) : pragma.code();
    if (code != SQLITE_ROW) return code;
    version = sqlite3_column_int(pragma.get(), 0);
  }
  std::vector<std::string> tables;
  Statement schema(db_, "SELECT sql FROM sqlite_schema");
  int code = schema.code();
  if (code == SQLITE_OK)
    while ((code = sqlite3_step(schema.get())) == SQLITE_ROW) tables.push_back(TextColumn(schema.get(), 0));
  if (code != SQLITE_DONE && code != SQLITE_OK) return code;
  if (version == 0 && tables.empty())
    layout = Layout::kNone;
  else if (version == kCacheVersion && tables == std::vector<std::string>{kSchema})
    layout = Layout::kOurs;
  else
    layout = Layout::kOther;
  return SQLITE_OK;
}

// A new database gets its layout in one transaction, unless another process
// has just made it.
int AnalysisCache::MakeLayout(Layout& layout) {
  int code = Execute(db_, "BEGIN IMMEDIATE");
  if (code == SQLITE_OK) code = ReadLayout(layout);
  if (code == SQLITE_OK && layout == Layout::kNone) {
    const std::string create = std::string(kSchema) + "; PRAGMA user_version = " + std::to_string(kCacheVersion);
    code = Execute(db_, create.c_str());
    if (code == SQLITE_OK) layout = Layout::kOurs;
  }
  if (code == SQLITE_OK) code = Execute(db_, "COMMIT");
  if (code != SQLITE_OK) {
    Note(ProblemOf(code), sqlite3_errmsg(db_));
    Execute(db_, "ROLLBACK");
  }
  return code;
}

// A database that cannot be used as it stands: a damaged one is made anew.
bool AnalysisCache::Unusable(int code) {
  const Problem problem = ProblemOf(code);
  Note(problem, sqlite3_errmsg(db_));
  return problem == Problem::kDamaged && Rebuild();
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
  const Row row = ReadRow(find_);
  const int64_t used = sqlite3_column_int64(find_, Row::kUsedColumn);
  const int64_t checksum = sqlite3_column_int64(find_, Row::kChecksumColumn);
  sqlite3_reset(find_);
  // A row changed on disk counts as missing: the log is read again, and its
  // entry written anew.
  if (checksum != row.Checksum()) return std::nullopt;
  const auto& n = row.numbers;
  if (n[Row::kSize] != log.size || n[Row::kModified] != log.modifiedNs || n[Row::kChanged] != log.changedNs)
    return std::nullopt;
  if (used < now_ - kSecondsPerDay) touched_.push_back(log);
  return SummaryOf(row, patioHeaderCounts);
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
  // Damage found while reading, or while writing: made anew (once), and the
  // entries written there.
  for (;;) {
    if (rebuild_) {
      rebuild_ = false;
      inUse_ = Rebuild() && Prepare();
    }
    if (!inUse_ || (kept_.empty() && touched_.empty()) || WriteKept()) break;
    Execute(db_, "ROLLBACK");
    if (!rebuild_) break;
  }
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
    sqlite3_stmt* s = store.get();
    sqlite3_reset(s);
    BindRow(s, RowOf(entry.log, entry.patioHeaderCounts, entry.summary), now_);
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

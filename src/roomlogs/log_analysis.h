#pragma once
// The analysis of one room log: every complete article (header line, date line,
// body, end line) with its number, date and size, and what a compaction of the
// log would leave: the first room header line and one copy of each article.

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "roomlogs/log_lines.h"

namespace tessik {

// The posting date and time of an article. Date lines name the minute (their
// seconds are always 00), so four bytes hold it: year (0-4095), month, day,
// hour and minute as bit fields, highest first, so the packed value orders
// like the date.
class ArticleTime {
 public:
  constexpr ArticleTime() = default;
  constexpr explicit ArticleTime(const DateTime& t)
      : packed_(uint32_t(t.year) << 20 | uint32_t(t.month) << 16 | uint32_t(t.day) << 11 | uint32_t(t.hour) << 6 |
                uint32_t(t.minute)) {}

  constexpr DateTime ToDateTime() const {
    return MakeDateTime(int(packed_ >> 20), int(packed_ >> 16 & 0xF), int(packed_ >> 11 & 0x1F),
                        int(packed_ >> 6 & 0x1F), int(packed_ & 0x3F));
  }

  friend constexpr bool operator==(ArticleTime, ArticleTime) = default;
  friend constexpr auto operator<=>(ArticleTime, ArticleTime) = default;
  friend constexpr bool operator==(ArticleTime a, const DateTime& b) { return a.ToDateTime() == b; }

 private:
  uint32_t packed_ = 0;
};

// One complete article. Small on purpose: a log of a GiB holds about a million.
struct ArticleRecord {
  int32_t Number = 0;
  ArticleTime Date;
  int64_t Size = 0;  // every line of the article with its CR LF
};
static_assert(sizeof(ArticleRecord) == 16);

inline constexpr int32_t kLowestNumberStart = 65001;
inline constexpr DateTime kEarliestDateStart = MakeDateTime(2085, 12, 31);
inline constexpr DateTime kLatestDateStart = MakeDateTime(1985, 4, 1);
inline constexpr int64_t kUnknownClusterSize = 32768;

struct LogAnalysis {
  // Of the state of the file that was read, and of its volume, filled by AnalyseLog.
  std::string FilePath;  // native
  int64_t FileSize = 0;
  DateTime TimeStamp;
  int64_t ClusterSize = kUnknownClusterSize;

  // From the scan.
  int64_t LineCount = 0;
  int64_t ArticleCount = 0;  // article header lines that started an article
  int32_t LowestNumber = kLowestNumberStart;
  int32_t HighestNumber = 0;
  DateTime EarliestDate = kEarliestDateStart;
  DateTime LatestDate = kLatestDateStart;
  int64_t FirstHeaderBytes = 0;         // first room header line + CR LF; 0 without one
  std::vector<ArticleRecord> Articles;  // complete articles by number, exact duplicates removed
  int64_t ArticleBytes = 0;
  bool Irregular = false;  // articles out of number order, or exact duplicates
};

// The size of the log after a compaction.
inline int64_t RetainedBytes(const LogAnalysis& analysis) { return analysis.FirstHeaderBytes + analysis.ArticleBytes; }

// How a scan reads the log: the size of its reads, the vector code that marks
// line ends (the best this processor runs when none is named) and the longest
// line it holds whole. Every choice gives the same analysis; tests try them.
// A log of at least twice smallestPart bytes may be read by up to `threads`
// threads, each scanning a part of it, the parts joined in the log's order.
struct ScanOptions {
  size_t bufferSize = kLogReadBufferSize;
  std::optional<log_lines_detail::LineScanKernel> kernel;
  size_t longestHeldLine = kLongestHeldLogLine;
  unsigned threads = 1;
  int64_t smallestPart = int64_t{4} << 20;
  // Without the records, Articles is left empty; every figure is the same.
  bool keepRecords = true;
};

// A log that changed while it was read, and again while it was read once
// more: "<path>: 読み取り中にログが変更されました".
class LogChanged : public Error {
 public:
  explicit LogChanged(const std::string& nativePath);
};

// Scans the log at nativePath and sets the scan fields of analysis (the others
// stay as they are); returns the state of the log that was read. Every part
// of the log is read through one open file, and a log that changed while it
// was read (written to, cut short, replaced) is read again: the figures are
// always those of one state. Throws LogChanged when it changed again, Error
// when the file cannot be read, or when an article date line holds no valid
// date (the text names the file and the line); throws Cancelled, within one
// buffer of the log, once `stop` is requested.
FileIdentity ScanArticles(const std::string& nativePath, LogAnalysis& analysis, const ScanOptions& options = {},
                          const std::stop_token& stop = {});

// The allocation unit of the volume holding path, in bytes; 32768 when unknown.
int64_t ClusterSizeOf(const FileSystem& fs, const std::string& nativePath);

// The whole analysis of one log: cluster size and scan, its size and time
// those of the state read. Throws Error when the file is missing or cannot be
// read, and Cancelled once `stop` is requested.
LogAnalysis AnalyseLog(const FileSystem& fs, const std::string& nativePath, const std::stop_token& stop = {});

}  // namespace tessik

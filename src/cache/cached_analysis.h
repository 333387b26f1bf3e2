#pragma once
// One log's analysis summary, taken from the cache when the log has not
// changed since it was last analysed, and read from the log otherwise (and
// then kept in the cache under the state that was read, unless the log was
// written to within the two seconds before it was read: a write in the same
// tick of its clock could go unseen).

#include <stop_token>
#include <string>

#include "cache/analysis_cache.h"
#include "cache/log_summary.h"
#include "platform/file_system.h"
#include "roomlogs/room_header.h"

namespace tessik {

// A log's summary and whether and under which state it may be kept.
struct SummarisedLog {
  LogSummary summary;
  bool keepable = false;
  // The state of the log the summary is of: the one read, or the one the
  // cache was asked for.
  FileIdentity identity;
};

// The scan's figures of the log at nativePath, which lies at `place` below
// the log folder (without a cache: the scan), a large log read by up to
// `threads` threads. Throws what ScanArticles throws (LogChanged for a log
// that changed while it was read, twice).
SummarisedLog SummariseLog(const FileSystem& fs, AnalysisCache* cache, const std::string& nativePath, LogPlace place,
                           const std::stop_token& stop, unsigned threads = 1);
// The same for a log whose entry was just listed or looked up: the log is
// looked for in the cache in the state that entry gives.
SummarisedLog SummariseLog(const FileSystem& fs, AnalysisCache* cache, const DirEntry& entry,
                           const std::string& nativePath, LogPlace place, const std::stop_token& stop);

// The log's room header, read (as FindRoomHeader reads it) when the summary
// does not hold it yet; the summary then holds it, and is kept again.
const std::string& RoomHeaderOf(const FileSystem& fs, AnalysisCache* cache, const std::string& nativePath,
                                LogPlace place, SummarisedLog& log, const std::stop_token& stop);

// The room header of the log at nativePath alone: from the cache when a
// summary kept there holds it, else read from the log.
std::string CachedRoomHeader(const FileSystem& fs, AnalysisCache* cache, const std::string& nativePath, LogPlace place,
                             const std::stop_token& stop);

}  // namespace tessik

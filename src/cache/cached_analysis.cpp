#include "cache/cached_analysis.h"

#include <chrono>

#include "roomlogs/room_header.h"

namespace tessik {
namespace {

// A log written this recently may be written again within the same tick of
// its clock, and that write would leave its times as they are.
constexpr int64_t kSettledNanoseconds = 2'000'000'000;

int64_t NowNanoseconds() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// A log's header is kept by its place: the PATIO form counts in a PATIO only.
bool PatioHeaderCounts(LogPlace place) { return place == LogPlace::kPatio; }

// The summary kept under its state, while the log at the path is still in it.
void KeepIfUnchanged(const FileSystem& fs, AnalysisCache* cache, const std::string& nativePath, LogPlace place,
                     const SummarisedLog& log) {
  if (cache == nullptr || !log.keepable) return;
  auto after = fs.Stat(nativePath);
  if (after && after->identity == log.identity) cache->Keep(log.identity, PatioHeaderCounts(place), log.summary);
}

SummarisedLog Summarise(const FileSystem& fs, AnalysisCache* cache, const DirEntry* before,
                        const std::string& nativePath, LogPlace place, const std::stop_token& stop,
                        unsigned threads = 1) {
  SummarisedLog log;
  if (cache != nullptr && before != nullptr && before->isFile) {
    log.identity = before->identity;
    if (auto found = cache->Find(log.identity, PatioHeaderCounts(place))) {
      log.summary = std::move(*found);
      log.keepable = true;  // kept already; again only with its room header added
      return log;
    }
  }
  const int64_t startedAt = NowNanoseconds();
  ScanOptions options;
  options.threads = threads;
  options.keepRecords = false;
  log.identity = ScanArticles(nativePath, log.summary.scan, options, stop);
  log.keepable = cache != nullptr && startedAt - log.identity.modifiedNs >= kSettledNanoseconds;
  KeepIfUnchanged(fs, cache, nativePath, place, log);
  return log;
}

}  // namespace

SummarisedLog SummariseLog(const FileSystem& fs, AnalysisCache* cache, const std::string& nativePath, LogPlace place,
                           const std::stop_token& stop, unsigned threads) {
  const std::optional<DirEntry> before = cache != nullptr ? fs.Stat(nativePath) : std::nullopt;
  return Summarise(fs, cache, before ? &*before : nullptr, nativePath, place, stop, threads);
}

SummarisedLog SummariseLog(const FileSystem& fs, AnalysisCache* cache, const DirEntry& entry,
                           const std::string& nativePath, LogPlace place, const std::stop_token& stop) {
  return Summarise(fs, cache, &entry, nativePath, place, stop);
}

const std::string& RoomHeaderOf(const FileSystem& fs, AnalysisCache* cache, const std::string& nativePath,
                                LogPlace place, SummarisedLog& log, const std::stop_token& stop) {
  if (!log.summary.roomHeader) {
    log.summary.roomHeader = FindRoomHeader(nativePath, place, stop);
    KeepIfUnchanged(fs, cache, nativePath, place, log);
  }
  return *log.summary.roomHeader;
}

std::string CachedRoomHeader(const FileSystem& fs, AnalysisCache* cache, const std::string& nativePath, LogPlace place,
                             const std::stop_token& stop) {
  if (cache != nullptr) {
    if (auto entry = fs.Stat(nativePath); entry && entry->isFile) {
      SummarisedLog log;
      log.identity = entry->identity;
      if (auto found = cache->Find(log.identity, PatioHeaderCounts(place))) {
        log.summary = std::move(*found);
        log.keepable = true;
        return RoomHeaderOf(fs, cache, nativePath, place, log, stop);
      }
    }
  }
  return FindRoomHeader(nativePath, place, stop);
}

}  // namespace tessik

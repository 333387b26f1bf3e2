#pragma once
// How a long collection runs: on how many threads, with or without the cache
// of analyses, and the token that stops it. The default is the plain run:
// one thread, no cache, never stopped.

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "cache/analysis_cache.h"

namespace tessik {

struct CollectionRun {
  unsigned jobs = 1;
  std::string cachePath;  // native path of the cache database; empty: no cache
  std::stop_token stop;   // once requested, the collection throws Cancelled
  // Told once, on the calling thread, when the collection ends (however it
  // ends), of a problem with the cache: one line, CP932.
  std::function<void(const std::string&)> cacheNotice;
  // Told on the calling thread, once a collection of detail rows has ended
  // well, of each log it left out because the log changed while it was read
  // and again while it was read once more: LogChanged's text (CP932, one
  // line), in the logs' order. Without it, such a log ends the collection as
  // a log that cannot be read does.
  std::function<void(const std::string&)> logLeftOut;
};

// The logs a collection leaves out, told when it has ended well.
class LogsLeftOut {
 public:
  explicit LogsLeftOut(const CollectionRun& run) : run_(run) {}

  // Whether a log that changed while read is left out rather than ending the collection.
  bool Allowed() const { return static_cast<bool>(run_.logLeftOut); }
  // The log at that path, left out.
  void Add(const std::string& nativePath);
  void Tell() const;

 private:
  const CollectionRun& run_;
  std::vector<std::string> texts_;
};

// The cache of one collection: opened at its start, written at its end
// however it ends, and its problem (if any) told.
class CollectionCache {
 public:
  explicit CollectionCache(const CollectionRun& run);
  ~CollectionCache();
  CollectionCache(const CollectionCache&) = delete;
  CollectionCache& operator=(const CollectionCache&) = delete;

  AnalysisCache* get() const { return cache_.get(); }

 private:
  const CollectionRun& run_;
  std::unique_ptr<AnalysisCache> cache_;
};

}  // namespace tessik

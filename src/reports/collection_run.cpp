#include "reports/collection_run.h"

#include "roomlogs/log_analysis.h"

namespace tessik {

CollectionCache::CollectionCache(const CollectionRun& run) : run_(run) {
  if (run.cachePath.empty()) return;
  AnalysisCacheOptions options;
  options.path = run.cachePath;
  cache_ = std::make_unique<AnalysisCache>(options);
}

CollectionCache::~CollectionCache() {
  if (!cache_) return;
  cache_->Save();
  std::string notice = cache_->Notice();
  if (notice.empty() || !run_.cacheNotice) return;
  try {
    run_.cacheNotice(notice);
  } catch (...) {
    // a notice that cannot be shown is no reason to lose the collection's result
  }
}

void LogsLeftOut::Add(const std::string& nativePath) { texts_.push_back(LogChanged(nativePath).what()); }

void LogsLeftOut::Tell() const {
  for (const std::string& text : texts_) run_.logLeftOut(text);
}

}  // namespace tessik

#include "roomlogs/log_analysis.h"

#include <cerrno>

#include "platform/errors.h"

namespace tessik {

int64_t ClusterSizeOf(const FileSystem& fs, const std::string& nativePath) {
  int64_t size = fs.ClusterSize(nativePath);
  return size > 0 ? size : kUnknownClusterSize;
}

LogAnalysis AnalyseLog(const FileSystem& fs, const std::string& nativePath, const std::stop_token& stop) {
  LogAnalysis analysis;
  analysis.FilePath = nativePath;
  analysis.ClusterSize = ClusterSizeOf(fs, nativePath);
  auto entry = fs.Stat(nativePath);
  if (!entry) ThrowFileError(ENOENT, nativePath);
  analysis.FileSize = entry->size;
  analysis.TimeStamp = entry->modified;
  ScanArticles(nativePath, analysis, {}, stop);
  return analysis;
}

}  // namespace tessik

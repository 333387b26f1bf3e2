#include "roomlogs/log_analysis.h"

namespace tessik {

int64_t ClusterSizeOf(const FileSystem& fs, const std::string& nativePath) {
  int64_t size = fs.ClusterSize(nativePath);
  return size > 0 ? size : kUnknownClusterSize;
}

LogAnalysis AnalyseLog(const FileSystem& fs, const std::string& nativePath, const std::stop_token& stop) {
  LogAnalysis analysis;
  analysis.FilePath = nativePath;
  analysis.ClusterSize = ClusterSizeOf(fs, nativePath);
  const FileIdentity read = ScanArticles(nativePath, analysis, {}, stop);
  analysis.FileSize = read.size;
  analysis.TimeStamp = ModifiedTimeOf(read);
  return analysis;
}

}  // namespace tessik

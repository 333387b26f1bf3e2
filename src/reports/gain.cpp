#include "reports/gain.h"

#include "text/format.h"

namespace tessik {

std::string FormatGain(int64_t fileSize, int64_t retainedBytes, int64_t clusterSize) {
  int64_t difference = fileSize - retainedBytes;
  if (difference == 0) return "0";
  long long kilobytes = difference / 1024 + 1;
  if (clusterSize <= 0) clusterSize = 32768;
  bool sameClusters = fileSize / clusterSize == retainedBytes / clusterSize;
  return Format(sameClusters ? "%lldKB" : "*%lldKB", kilobytes);
}

}  // namespace tessik

#include "reports/gain.h"

#include "text/format.h"

namespace tessik {

int64_t GainKilobytesOf(int64_t fileSize, int64_t retainedBytes) {
  int64_t difference = fileSize - retainedBytes;
  return difference == 0 ? 0 : difference / 1024 + 1;
}

std::string FormatGain(int64_t fileSize, int64_t retainedBytes, int64_t clusterSize) {
  if (fileSize == retainedBytes) return "0";
  if (clusterSize <= 0) clusterSize = 32768;
  bool sameClusters = fileSize / clusterSize == retainedBytes / clusterSize;
  return Format(sameClusters ? "%lldKB" : "*%lldKB", static_cast<long long>(GainKilobytesOf(fileSize, retainedBytes)));
}

}  // namespace tessik

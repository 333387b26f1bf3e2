#include "reports/detail_row.h"

#include "reports/gain.h"

namespace tessik {
namespace {

int64_t ClusterSizeOrDefault(int64_t clusterSize) { return clusterSize > 0 ? clusterSize : 32768; }

}  // namespace

std::string DetailRow::UpdateStamp() const {
  return StampForm == UpdateStampForm::kDashesToTheMinute ? FormatYyMmDdDashHhNn(Updated) : FormatYyMmDdHhNnSs(Updated);
}

std::string DetailRow::Gain() const { return FormatGain(FileSize, RetainedBytes, ClusterSize); }

int64_t DetailRow::GainKilobytes() const { return GainKilobytesOf(FileSize, RetainedBytes); }

int64_t DetailRow::GainClusters() const {
  int64_t cluster = ClusterSizeOrDefault(ClusterSize);
  return FileSize / cluster - RetainedBytes / cluster;
}

int64_t DetailRow::UpdateStampKey() const {
  const int yy = Updated.year % 100;
  DateTime shown = Updated;
  shown.year = CenturyOfTwoDigitYear(yy) + yy;
  if (StampForm == UpdateStampForm::kDashesToTheMinute) shown.second = 0;
  return shown.Key();
}

}  // namespace tessik

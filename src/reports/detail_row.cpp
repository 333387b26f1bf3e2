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
  int64_t cluster = EffectiveClusterSize();
  return FileSize / cluster - RetainedBytes / cluster;
}

int64_t DetailRow::EffectiveClusterSize() const { return ClusterSizeOrDefault(ClusterSize); }

int64_t DetailRow::FreedBytes() const {
  int64_t clusters = GainClusters();
  return clusters > 0 ? clusters * EffectiveClusterSize() : 0;
}

std::string DetailRow::FileName() const {
  if (!Forum.empty() && FileLabel.size() > Forum.size() && FileLabel.starts_with(Forum) &&
      FileLabel[Forum.size()] == ' ')
    return FileLabel.substr(Forum.size() + 1);
  return FileLabel;
}

int64_t DetailRow::UpdateStampKey() const {
  const int yy = Updated.year % 100;
  DateTime shown = Updated;
  shown.year = CenturyOfTwoDigitYear(yy) + yy;
  if (StampForm == UpdateStampForm::kDashesToTheMinute) shown.second = 0;
  return shown.Key();
}

}  // namespace tessik

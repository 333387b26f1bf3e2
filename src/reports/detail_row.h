#pragma once
// One row of the detail list: a log's label and room, its dates and the
// figures of its analysis. The numbers stay numbers; the six columns are
// formatted only when they are shown or written.

#include <cstdint>
#include <string>

#include "platform/date_time.h"

namespace tessik {

// How the "更新日" column shows the log's last-write time: the collection of
// the displayed forum writes "yy-mm-dd hh:nn", the one under conditions
// "yy/mm/dd hh:nn:ss".
enum class UpdateStampForm { kDashesToTheMinute, kSlashesToTheSecond };

struct DetailRow {
  std::string FileLabel;       // file, or forum folder, a blank and file (CP932)
  std::string RoomName;        // CP932
  std::string LastCompaction;  // "yy/mm/dd" or "(不明)"
  DateTime Updated;            // the log's last-write time, local
  UpdateStampForm StampForm = UpdateStampForm::kDashesToTheMinute;
  int64_t FileSize = 0;       // bytes
  int64_t RetainedBytes = 0;  // bytes the log would keep after a compaction
  int64_t ClusterSize = 0;    // bytes of one allocation unit of its disk
  bool Irregular = false;     // articles out of order or exactly duplicated
  std::string Forum{};        // the forum's relative folder (CP932): the label's folder
  std::string Path{};         // native path of the log

  // The columns as shown and written.
  std::string UpdateStamp() const;
  std::string FileSizeText() const { return std::to_string(FileSize); }
  std::string Gain() const;  // "0", "<k>KB" or "*<k>KB"
  // The log's file name: the label without the forum folder in front.
  std::string FileName() const;

  // What the gain column stands for: the bytes a compaction frees, the KB
  // figure of the column (0 for "0"), and the whole clusters freed.
  int64_t GainBytes() const { return FileSize - RetainedBytes; }
  int64_t GainKilobytes() const;
  int64_t GainClusters() const;
  // The cluster size the figures use: 32768 when the disk did not tell.
  int64_t EffectiveClusterSize() const;
  // The disk space a compaction gives back: the whole clusters freed times
  // the cluster size, 0 when no cluster would be freed.
  int64_t FreedBytes() const;
  // The update stamp as a number that orders like the stamp's text with its
  // century put in front: only what the stamp shows counts.
  int64_t UpdateStampKey() const;
};

}  // namespace tessik

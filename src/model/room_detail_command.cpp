#include "model/room_detail_command.h"

#include <algorithm>
#include <cerrno>

#include "cache/cached_analysis.h"
#include "model/program_model.h"
#include "platform/errors.h"
#include "platform/work_in_order.h"
#include "reports/forum_logs.h"
#include "reports/report_messages.h"
#include "roomlogs/detail_report.h"
#include "roomlogs/log_analysis.h"
#include "text/codec.h"

namespace tessik {

CommandCheck CheckRoomDetail(const ProgramModel& model) {
  if (model.CurrentForum().empty() || model.Rooms().SelectedRow() == nullptr)
    return CommandCheck::StopSaying(NoRoomSelectedMessage());
  return CommandCheck::GoAhead();
}

RoomDetailInput RoomDetailInputOf(const ProgramModel& model) {
  const RoomLogEntry& room = *model.Rooms().SelectedRow();
  return {room.Path, room.RoomName, room.LastCompaction, LogPlaceOfFolder(model.CurrentForum())};
}

RoomDetail AnalyseRoomDetail(const FileSystem& fs, const RoomDetailInput& input, const ProgressCallback& progress,
                             const CollectionRun& run) {
  static const std::string analysing = Sjis("ﾛｸﾞﾌｧｲﾙの詳細情報を取得中...");
  if (progress) progress({analysing, 0, 1});
  const int64_t clusterSize = ClusterSizeOf(fs, input.path);
  if (!fs.Stat(input.path)) ThrowFileError(ENOENT, input.path);
  CollectionCache cache(run);
  // A part of the log for each thread, up to one for each core: more parts
  // would only wait for a core, each with its own table for the join.
  const unsigned threads = std::min(run.jobs, DefaultJobs());
  SummarisedLog log = SummariseLog(fs, cache.get(), input.path, input.place, run.stop, threads);
  LogAnalysis& analysis = log.summary.scan;
  analysis.FilePath = input.path;
  analysis.FileSize = log.identity.size;
  analysis.TimeStamp = ModifiedTimeOf(log.identity);
  analysis.ClusterSize = clusterSize;
  return {analysis.FilePath, input.roomName, DetailReportLines(analysis, input.lastCompaction)};
}

}  // namespace tessik

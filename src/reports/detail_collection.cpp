#include "reports/detail_collection.h"

#include <cerrno>

#include "cache/cached_analysis.h"
#include "platform/errors.h"
#include "platform/work_in_order.h"
#include "reports/forum_logs.h"
#include "reports/room_lookups.h"
#include "roomlogs/log_analysis.h"
#include "roomlogs/room_header.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

bool PassesDirectoryTests(const DirEntry& log, const DetailConditions& conditions) {
  if (conditions.sizeEnabled && log.size < conditions.minSizeBytes - 1) return false;
  if (conditions.dateEnabled && log.modified < conditions.updatedSince) return false;
  return true;
}

// The log's summary; nothing for a log that changed while it was read,
// twice, when the run can tell that it left it out.
std::optional<SummarisedLog> SummariseOrLeaveOut(const FileSystem& fs, AnalysisCache* cache, const DirEntry& entry,
                                                 const std::string& path, LogPlace place, const std::stop_token& stop,
                                                 const LogsLeftOut& leftOut) {
  try {
    return SummariseLog(fs, cache, entry, path, place, stop);
  } catch (const LogChanged&) {
    if (!leftOut.Allowed()) throw;
    return std::nullopt;
  }
}

}  // namespace

int64_t MeasureRetainedBytes(const std::string& nativePath) { return MeasureRetained(nativePath).retainedBytes; }

RetainedMeasure MeasureRetained(const std::string& nativePath) {
  LogAnalysis analysis;
  ScanArticles(nativePath, analysis);
  return {RetainedBytes(analysis), analysis.Irregular};
}

std::vector<DetailRow> CollectForumDetails(const FileSystem& fs, const std::string& currentForum,
                                           const std::vector<RoomLogEntry>& rooms, const ProgressCallback& progress,
                                           const CollectionRun& run) {
  static const std::string collecting = Sjis("のﾛｸﾞﾌｧｲﾙの詳細情報を取得中 ");
  static const std::string reading = Sjis("を読み込み中");
  CollectionCache cache(run);
  LogsLeftOut leftOut(run);
  std::vector<DetailRow> rows;
  rows.reserve(rooms.size());
  Progress state{currentForum + collecting, 0, rooms.size()};
  const LogPlace place = LogPlaceOfFolder(currentForum);

  // A row, or nothing for a log left out.
  auto readLog = [&](size_t i, const std::stop_token& stop) -> std::optional<DetailRow> {
    const RoomLogEntry& room = rooms[i];
    auto entry = fs.Stat(room.Path);
    if (!entry || entry->isFolder) ThrowFileError(ENOENT, room.Path);
    const std::optional<SummarisedLog> log =
        SummariseOrLeaveOut(fs, cache.get(), *entry, room.Path, place, stop, leftOut);
    if (!log) return std::nullopt;
    DetailRow row;
    row.FileLabel = room.FileName;
    row.RoomName = room.RoomName;
    row.LastCompaction = room.LastCompaction;
    row.Updated = ModifiedTimeOf(log->identity);
    row.StampForm = UpdateStampForm::kDashesToTheMinute;
    row.FileSize = log->identity.size;
    row.ClusterSize = ClusterSizeOf(fs, room.Path);
    row.RetainedBytes = RetainedBytes(log->summary.scan);
    row.Irregular = log->summary.scan.Irregular;
    row.Forum = currentForum;
    row.Path = room.Path;
    return row;
  };
  auto tell = [&](size_t i) {
    if (!progress) return;
    state.done = i;
    state.status = currentForum + collecting + ":" + rooms[i].FileName + reading;
    progress(state);
  };
  WorkInOrder<std::optional<DetailRow>>(rooms.size(), run.jobs, run.stop, readLog, tell,
                                        [&](size_t i, std::optional<DetailRow>&& row) {
                                          if (row)
                                            rows.push_back(std::move(*row));
                                          else
                                            leftOut.Add(rooms[i].Path);
                                        });
  leftOut.Tell();
  return rows;
}

namespace {

// What a log that meets the conditions adds to its row.
struct PassingLog {
  FileIdentity read;  // the state of the log read
  int64_t retainedBytes = 0;
  bool irregular = false;
  std::string header;
};

// What came of reading a log under the conditions.
struct ConditionsOutcome {
  std::optional<PassingLog> passing;
  bool leftOut = false;
};

}  // namespace

DetailCollection CollectDetailsByConditions(const FileSystem& fs, const std::string& logFolder,
                                            const std::vector<ForumEntry>& forums, const DetailConditions& conditions,
                                            const ProgressCallback& progress, const CollectionRun& run) {
  static const std::string collecting = Sjis("の情報を収集中... :");
  CollectionCache cache(run);
  LogsLeftOut leftOut(run);
  DetailCollection result;
  const std::vector<ForumLogs> checked = ListCheckedForumLogs(fs, logFolder, forums);
  const std::vector<ForumStep> steps = ForumSteps(checked);
  Progress state;
  for (const auto& forum : checked) state.total += forum.roomLogs.size() + forum.archives.size();

  // Read on the threads: the log's scan, and its header when it passes.
  auto readLog = [&](size_t i, const std::stop_token& stop) -> ConditionsOutcome {
    const ForumStep& step = steps[i];
    if (step.kind != ForumStep::kLog || !PassesDirectoryTests(*step.log, conditions)) return {};
    const std::string path = JoinPath(step.forum->folder, step.log->diskName);
    std::optional<SummarisedLog> log =
        SummariseOrLeaveOut(fs, cache.get(), *step.log, path, step.forum->place, stop, leftOut);
    if (!log) return {std::nullopt, true};
    const int64_t retained = RetainedBytes(log->summary.scan);
    if (conditions.gainEnabled && log->identity.size - retained < conditions.minGainBytes) return {};
    return {PassingLog{log->identity, retained, log->summary.scan.Irregular,
                       RoomHeaderOf(fs, cache.get(), path, step.forum->place, *log, stop)}};
  };

  // In turn: the forum's own files, and the progress.
  std::vector<std::string> names;  // of the section's logs, in their order
  int64_t clusterSize = kUnknownClusterSize;
  auto enter = [&](size_t i) {
    const ForumStep& step = steps[i];
    switch (step.kind) {
      case ForumStep::kForum:
        result.caption += step.forum->relativeFolder + " ";
        result.forums.push_back(step.forum->relativeFolder);
        clusterSize = ClusterSizeOf(fs, step.forum->folder);
        names = FindIndexRoomNames(fs, step.forum->folder, NamesOf(step.forum->roomLogs));
        break;
      case ForumStep::kArchives: names = FindArlistTitles(fs, step.forum->folder, NamesOf(step.forum->archives)); break;
      case ForumStep::kLog:
        if (progress) {
          state.status = step.forum->relativeFolder + collecting + UpperAscii(step.log->name);
          progress(state);
        }
        ++state.done;
        break;
    }
  };

  auto addRow = [&](size_t i, ConditionsOutcome&& outcome) {
    const ForumStep& step = steps[i];
    if (outcome.leftOut) leftOut.Add(JoinPath(step.forum->folder, step.log->diskName));
    if (!outcome.passing) return;
    const PassingLog* passing = &*outcome.passing;
    const DirEntry& log = *step.log;
    DetailRow row;
    row.FileLabel = step.forum->relativeFolder + " " + log.name;
    row.RoomName = BulkRoomName(names[step.place], passing->header);
    row.LastCompaction = passing->header.empty() ? UnknownCompactionDate() : CompactionDateOf(passing->header);
    row.Updated = ModifiedTimeOf(passing->read);
    row.StampForm = UpdateStampForm::kSlashesToTheSecond;
    row.FileSize = passing->read.size;
    row.RetainedBytes = passing->retainedBytes;
    row.ClusterSize = clusterSize;
    row.Irregular = passing->irregular;
    row.Forum = step.forum->relativeFolder;
    row.Path = JoinPath(step.forum->folder, log.diskName);
    result.rows.push_back(std::move(row));
  };
  WorkInOrder<ConditionsOutcome>(steps.size(), run.jobs, run.stop, readLog, enter, addRow);
  leftOut.Tell();
  return result;
}

}  // namespace tessik

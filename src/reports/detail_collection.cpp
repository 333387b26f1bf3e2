#include "reports/detail_collection.h"

#include <cerrno>

#include "platform/errors.h"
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

}  // namespace

int64_t MeasureRetainedBytes(const std::string& nativePath) { return MeasureRetained(nativePath).retainedBytes; }

RetainedMeasure MeasureRetained(const std::string& nativePath) {
  LogAnalysis analysis;
  ScanArticles(nativePath, analysis);
  return {RetainedBytes(analysis), analysis.Irregular};
}

std::vector<DetailRow> CollectForumDetails(const FileSystem& fs, const std::string& currentForum,
                                           const std::vector<RoomLogEntry>& rooms, const ProgressCallback& progress) {
  static const std::string collecting = Sjis("のﾛｸﾞﾌｧｲﾙの詳細情報を取得中 ");
  static const std::string reading = Sjis("を読み込み中");
  std::vector<DetailRow> rows;
  rows.reserve(rooms.size());
  Progress state{currentForum + collecting, 0, rooms.size()};
  for (const auto& room : rooms) {
    if (progress) {
      state.status = currentForum + collecting + ":" + room.FileName + reading;
      progress(state);
    }
    auto entry = fs.Stat(room.Path);
    if (!entry || entry->isFolder) ThrowFileError(ENOENT, room.Path);
    DetailRow row;
    row.FileLabel = room.FileName;
    row.RoomName = room.RoomName;
    row.LastCompaction = room.LastCompaction;
    row.Updated = entry->modified;
    row.StampForm = UpdateStampForm::kDashesToTheMinute;
    row.FileSize = entry->size;
    row.ClusterSize = ClusterSizeOf(fs, room.Path);
    RetainedMeasure measure = MeasureRetained(room.Path);
    row.RetainedBytes = measure.retainedBytes;
    row.Irregular = measure.irregular;
    row.Forum = currentForum;
    row.Path = room.Path;
    rows.push_back(std::move(row));
    ++state.done;
  }
  return rows;
}

DetailCollection CollectDetailsByConditions(const FileSystem& fs, const std::string& logFolder,
                                            const std::vector<ForumEntry>& forums, const DetailConditions& conditions,
                                            const ProgressCallback& progress) {
  static const std::string collecting = Sjis("の情報を収集中... :");
  DetailCollection result;
  std::vector<ForumLogs> checked = ListCheckedForumLogs(fs, logFolder, forums);
  Progress state;
  for (const auto& forum : checked) state.total += forum.roomLogs.size() + forum.archives.size();

  auto collect = [&](const ForumLogs& forum, const std::vector<DirEntry>& logs, const std::vector<std::string>& names,
                     int64_t clusterSize) {
    for (size_t i = 0; i < logs.size(); ++i) {
      const DirEntry& log = logs[i];
      if (progress) {
        state.status = forum.relativeFolder + collecting + UpperAscii(log.name);
        progress(state);
      }
      ++state.done;
      if (!PassesDirectoryTests(log, conditions)) continue;
      std::string path = JoinPath(forum.folder, log.diskName);
      RetainedMeasure measure = MeasureRetained(path);
      if (conditions.gainEnabled && log.size - measure.retainedBytes < conditions.minGainBytes) continue;
      std::string header = FindRoomHeader(path);
      DetailRow row;
      row.FileLabel = forum.relativeFolder + " " + log.name;
      row.RoomName = BulkRoomName(names[i], header);
      row.LastCompaction = header.empty() ? UnknownCompactionDate() : CompactionDateOf(header);
      row.Updated = log.modified;
      row.StampForm = UpdateStampForm::kSlashesToTheSecond;
      row.FileSize = log.size;
      row.RetainedBytes = measure.retainedBytes;
      row.ClusterSize = clusterSize;
      row.Irregular = measure.irregular;
      row.Forum = forum.relativeFolder;
      row.Path = path;
      result.rows.push_back(std::move(row));
    }
  };
  for (const auto& forum : checked) {
    result.caption += forum.relativeFolder + " ";
    result.forums.push_back(forum.relativeFolder);
    int64_t clusterSize = ClusterSizeOf(fs, forum.folder);
    collect(forum, forum.roomLogs, FindIndexRoomNames(fs, forum.folder, NamesOf(forum.roomLogs)), clusterSize);
    collect(forum, forum.archives, FindArlistTitles(fs, forum.folder, NamesOf(forum.archives)), clusterSize);
  }
  return result;
}

}  // namespace tessik

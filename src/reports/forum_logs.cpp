#include "reports/forum_logs.h"

namespace tessik {

std::vector<std::string> NamesOf(const std::vector<DirEntry>& logs) {
  std::vector<std::string> names;
  names.reserve(logs.size());
  for (const DirEntry& log : logs) names.push_back(log.name);
  return names;
}

LogPlace LogPlaceOf(const ForumEntry& entry) { return IsPatio(entry) ? LogPlace::kPatio : LogPlace::kForum; }

LogPlace LogPlaceOfFolder(std::string_view relativeFolder) {
  return relativeFolder.starts_with("PATIO\\") ? LogPlace::kPatio : LogPlace::kForum;
}

namespace {

constexpr std::string_view kRoomLogPattern = "MES_??.LOG";
constexpr std::string_view kArchivePattern = "AR_?????.LOG";

// The forum's room logs and archives, from one listing of its folder.
void ListLogsOf(const FileSystem& fs, ForumLogs& logs) {
  auto isLog = [](std::string_view name) {
    return MatchesPattern(name, kRoomLogPattern) || MatchesPattern(name, kArchivePattern);
  };
  for (DirEntry& entry : fs.ListFilesWhere(logs.folder, isLog)) {
    auto& kind = MatchesPattern(entry.name, kRoomLogPattern) ? logs.roomLogs : logs.archives;
    kind.push_back(std::move(entry));
  }
}

}  // namespace

std::vector<ForumLogs> ListCheckedForumLogs(const FileSystem& fs, const std::string& logFolder,
                                            const std::vector<ForumEntry>& forums) {
  std::vector<ForumLogs> result;
  for (const auto& entry : forums) {
    if (!entry.Checked) continue;
    ForumLogs logs;
    logs.relativeFolder = RelativeFolder(entry);
    logs.folder = ForumFolderPath(fs, logFolder, entry);
    logs.place = LogPlaceOf(entry);
    if (!logs.folder.empty()) ListLogsOf(fs, logs);
    result.push_back(std::move(logs));
  }
  return result;
}

std::vector<ForumStep> ForumSteps(const std::vector<ForumLogs>& forums) {
  std::vector<ForumStep> steps;
  for (const ForumLogs& forum : forums) {
    steps.push_back({ForumStep::kForum, &forum});
    for (size_t i = 0; i < forum.roomLogs.size(); ++i)
      steps.push_back({ForumStep::kLog, &forum, &forum.roomLogs[i], i});
    steps.push_back({ForumStep::kArchives, &forum});
    for (size_t i = 0; i < forum.archives.size(); ++i)
      steps.push_back({ForumStep::kLog, &forum, &forum.archives[i], i});
  }
  return steps;
}

}  // namespace tessik

#include "reports/forum_logs.h"

namespace tessik {

std::vector<std::string> NamesOf(const std::vector<DirEntry>& logs) {
  std::vector<std::string> names;
  names.reserve(logs.size());
  for (const DirEntry& log : logs) names.push_back(log.name);
  return names;
}

std::vector<ForumLogs> ListCheckedForumLogs(const FileSystem& fs, const std::string& logFolder,
                                            const std::vector<ForumEntry>& forums) {
  std::vector<ForumLogs> result;
  for (const auto& entry : forums) {
    if (!entry.Checked) continue;
    ForumLogs logs;
    logs.relativeFolder = RelativeFolder(entry);
    std::string folder = fs.Resolve(logFolder, logs.relativeFolder);
    if (!folder.empty()) {
      logs.folder = AsFolder(folder);
      logs.roomLogs = fs.ListFiles(logs.folder, "MES_??.LOG");
      logs.archives = fs.ListFiles(logs.folder, "AR_?????.LOG");
    }
    result.push_back(std::move(logs));
  }
  return result;
}

}  // namespace tessik

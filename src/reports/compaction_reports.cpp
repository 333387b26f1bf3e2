#include "reports/compaction_reports.h"

#include <algorithm>

#include "reports/forum_logs.h"
#include "reports/report_headings.h"
#include "reports/room_lookups.h"
#include "roomlogs/room_header.h"
#include "roomlogs/room_index.h"
#include "text/codec.h"
#include "text/format.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

using NameLookup = std::string (*)(const std::vector<std::string>&, std::string_view);

std::string BulkLine(const DirEntry& log, const std::string& folder, const std::vector<std::string>& nameLines,
                     NameLookup findName) {
  std::string header = FindRoomHeader(JoinPath(folder, log.diskName));
  std::string name = findName(nameLines, log.name);
  return ReportRoomColumn(log.name, name, header) + CompactionColumn(header) + "    " + FormatYyMmDd(log.modified);
}

}  // namespace

std::vector<std::string> RoomListReportLines(std::string_view currentForum, const std::vector<RoomLogEntry>& rows) {
  std::vector<std::string> lines;
  lines.emplace_back(currentForum);
  lines.push_back(CompactionHeadingLine());
  for (const auto& row : rows)
    lines.push_back(Format("%-12s %-41.41s %-8s    %s", row.FileName.c_str(), row.RoomName.c_str(),
                           row.LastCompaction.c_str(), row.LastUpdate.c_str()));
  return lines;
}

std::vector<std::string> CheckedForumsReportLines(const FileSystem& fs, const std::string& logFolder,
                                                  const std::vector<ForumEntry>& forums, const DateTime& now,
                                                  const ProgressCallback& progress) {
  static const std::string stampTail = Sjis(" 現在 の状況 +++");
  std::vector<ForumLogs> checked = ListCheckedForumLogs(fs, logFolder, forums);
  Progress state;
  for (const auto& forum : checked) state.total += forum.roomLogs.size() + forum.archives.size();

  std::vector<std::string> lines;
  lines.push_back("+++ " + FormatYyyyMmDdHhNnSs(now) + stampTail);
  auto writeSection = [&](const ForumLogs& forum, const std::vector<DirEntry>& logs,
                          const std::vector<std::string>& nameLines, NameLookup findName) {
    std::vector<std::string> section;
    for (const auto& log : logs) {
      if (progress) {
        state.status = forum.relativeFolder + ":" + log.name;
        progress(state);
      }
      section.push_back(BulkLine(log, forum.folder, nameLines, findName));
      ++state.done;
    }
    std::stable_sort(section.begin(), section.end(),
                     [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    lines.insert(lines.end(), section.begin(), section.end());
  };
  for (const auto& forum : checked) {
    std::vector<std::string> indexLines = ReadForumListFile(fs, forum.folder, "MES.LOG");
    lines.emplace_back();
    lines.push_back(forum.relativeFolder);
    lines.push_back(CompactionHeadingLine());
    writeSection(forum, forum.roomLogs, indexLines, FindIndexRoomName);
    std::vector<std::string> arlistLines = ReadForumListFile(fs, forum.folder, "ARLIST.DAT");
    writeSection(forum, forum.archives, arlistLines, FindArlistTitle);
  }
  lines.emplace_back();
  lines.push_back(" -- end -- ");
  return lines;
}

}  // namespace tessik

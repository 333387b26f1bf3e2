#include "reports/compaction_reports.h"

#include <algorithm>

#include "reports/forum_logs.h"
#include "reports/report_headings.h"
#include "reports/room_lookups.h"
#include "roomlogs/room_header.h"
#include "text/codec.h"
#include "text/format.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

BulkRoomEntry ReadBulkEntry(const DirEntry& log, const std::string& folder, const std::string& name) {
  BulkRoomEntry entry;
  entry.fileName = log.name;
  entry.header = FindRoomHeader(JoinPath(folder, log.diskName));
  entry.indexName = name;
  entry.modified = log.modified;
  entry.size = log.size;
  return entry;
}

// A section is sorted by its whole lines, as the report shows them.
void SortSection(std::vector<BulkRoomEntry>& section) {
  std::vector<std::pair<std::string, BulkRoomEntry>> keyed;
  keyed.reserve(section.size());
  for (auto& entry : section) keyed.emplace_back(entry.Line(), std::move(entry));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return CompareNoCase(a.first, b.first) < 0; });
  section.clear();
  for (auto& [line, entry] : keyed) section.push_back(std::move(entry));
}

}  // namespace

std::string BulkRoomEntry::Line() const {
  return ReportRoomColumn(fileName, indexName, header) + CompactionColumn(header) + "    " + FormatYyMmDd(modified);
}

std::string BulkRoomEntry::ShownFileName() const { return UpperAscii(fileName); }

std::string BulkRoomEntry::RoomName() const {
  std::string name = BulkRoomName(indexName, header);
  return name == " " ? std::string() : name;
}

std::string BulkRoomEntry::LastCompaction() const {
  return header.empty() ? UnknownCompactionDate() : CompactionDateOf(header);
}

std::vector<std::string> RoomListReportLines(std::string_view currentForum, const std::vector<RoomLogEntry>& rows) {
  std::vector<std::string> lines;
  lines.emplace_back(currentForum);
  lines.push_back(CompactionHeadingLine());
  for (const auto& row : rows)
    lines.push_back(Format("%-12s %-41.41s %-8s    %s", row.FileName.c_str(), row.RoomName.c_str(),
                           row.LastCompaction.c_str(), row.LastUpdate.c_str()));
  return lines;
}

CheckedForumsReport CollectCheckedForumRooms(const FileSystem& fs, const std::string& logFolder,
                                             const std::vector<ForumEntry>& forums, const DateTime& now,
                                             const ProgressCallback& progress) {
  std::vector<ForumLogs> checked = ListCheckedForumLogs(fs, logFolder, forums);
  Progress state;
  for (const auto& forum : checked) state.total += forum.roomLogs.size() + forum.archives.size();

  CheckedForumsReport report;
  report.generated = now;
  auto readSection = [&](const ForumLogs& forum, const std::vector<DirEntry>& logs,
                         const std::vector<std::string>& names, std::vector<BulkRoomEntry>& into) {
    std::vector<BulkRoomEntry> section;
    for (size_t i = 0; i < logs.size(); ++i) {
      if (progress) {
        state.status = forum.relativeFolder + ":" + logs[i].name;
        progress(state);
      }
      section.push_back(ReadBulkEntry(logs[i], forum.folder, names[i]));
      ++state.done;
    }
    SortSection(section);
    into.insert(into.end(), std::make_move_iterator(section.begin()), std::make_move_iterator(section.end()));
  };
  for (const auto& forum : checked) {
    CheckedForumRooms rooms{forum.relativeFolder, {}};
    readSection(forum, forum.roomLogs, FindIndexRoomNames(fs, forum.folder, NamesOf(forum.roomLogs)), rooms.logs);
    readSection(forum, forum.archives, FindArlistTitles(fs, forum.folder, NamesOf(forum.archives)), rooms.logs);
    report.forums.push_back(std::move(rooms));
  }
  return report;
}

std::vector<std::string> CheckedForumsReportLines(const CheckedForumsReport& report) {
  static const std::string stampTail = Sjis(" 現在 の状況 +++");
  std::vector<std::string> lines;
  lines.push_back("+++ " + FormatYyyyMmDdHhNnSs(report.generated) + stampTail);
  for (const auto& forum : report.forums) {
    lines.emplace_back();
    lines.push_back(forum.relativeFolder);
    lines.push_back(CompactionHeadingLine());
    for (const auto& log : forum.logs) lines.push_back(log.Line());
  }
  lines.emplace_back();
  lines.push_back(" -- end -- ");
  return lines;
}

std::vector<std::string> CheckedForumsReportLines(const FileSystem& fs, const std::string& logFolder,
                                                  const std::vector<ForumEntry>& forums, const DateTime& now,
                                                  const ProgressCallback& progress) {
  return CheckedForumsReportLines(CollectCheckedForumRooms(fs, logFolder, forums, now, progress));
}

}  // namespace tessik

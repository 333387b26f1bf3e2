#include "reports/compaction_reports.h"

#include <algorithm>

#include "cache/cached_analysis.h"
#include "platform/work_in_order.h"
#include "reports/forum_logs.h"
#include "reports/report_headings.h"
#include "reports/room_lookups.h"
#include "roomlogs/room_header.h"
#include "text/codec.h"
#include "text/format.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

BulkRoomEntry BulkEntryOf(const DirEntry& log, std::string header, std::string indexName) {
  BulkRoomEntry entry;
  entry.fileName = log.name;
  entry.header = std::move(header);
  entry.indexName = std::move(indexName);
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
                                             const ProgressCallback& progress, const CollectionRun& run) {
  CollectionCache cache(run);
  const std::vector<ForumLogs> checked = ListCheckedForumLogs(fs, logFolder, forums);
  const std::vector<ForumStep> steps = ForumSteps(checked);
  Progress state;
  for (const auto& forum : checked) state.total += forum.roomLogs.size() + forum.archives.size();

  CheckedForumsReport report;
  report.generated = now;
  std::vector<BulkRoomEntry> section;
  auto endSection = [&] {
    SortSection(section);
    std::vector<BulkRoomEntry>& into = report.forums.back().logs;
    into.insert(into.end(), std::make_move_iterator(section.begin()), std::make_move_iterator(section.end()));
    section.clear();
  };

  // On the threads: the log's room header.
  auto readHeader = [&](size_t i, const std::stop_token& stop) {
    const ForumStep& step = steps[i];
    if (step.kind != ForumStep::kLog) return std::string();
    return CachedRoomHeader(fs, cache.get(), JoinPath(step.forum->folder, step.log->diskName), step.forum->place, stop);
  };
  // In turn: the forum's own files, and the progress.
  std::vector<std::string> names;  // of the section's logs, in their order
  auto enter = [&](size_t i) {
    const ForumStep& step = steps[i];
    switch (step.kind) {
      case ForumStep::kForum:
        if (!report.forums.empty()) endSection();
        report.forums.push_back({step.forum->relativeFolder, {}});
        names = FindIndexRoomNames(fs, step.forum->folder, NamesOf(step.forum->roomLogs));
        break;
      case ForumStep::kArchives:
        endSection();
        names = FindArlistTitles(fs, step.forum->folder, NamesOf(step.forum->archives));
        break;
      case ForumStep::kLog:
        if (progress) {
          state.status = step.forum->relativeFolder + ":" + step.log->name;
          progress(state);
        }
        break;
    }
  };
  auto addEntry = [&](size_t i, std::string&& header) {
    const ForumStep& step = steps[i];
    if (step.kind != ForumStep::kLog) return;
    section.push_back(BulkEntryOf(*step.log, std::move(header), names[step.place]));
    ++state.done;
  };
  WorkInOrder<std::string>(steps.size(), run.jobs, run.stop, readHeader, enter, addEntry);
  if (!report.forums.empty()) endSection();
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
                                                  const ProgressCallback& progress, const CollectionRun& run) {
  return CheckedForumsReportLines(CollectCheckedForumRooms(fs, logFolder, forums, now, progress, run));
}

}  // namespace tessik

#pragma once
// The compaction-date reports: the room list of the displayed forum, and the
// rooms of every checked forum read afresh from the log folder.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hoststore/forum_entry.h"
#include "platform/date_time.h"
#include "platform/file_system.h"
#include "reports/collection_run.h"
#include "reports/progress.h"
#include "roomlogs/room_list.h"

namespace tessik {

// The forum's folder line, the heading, and one line per row in display order.
std::vector<std::string> RoomListReportLines(std::string_view currentForum, const std::vector<RoomLogEntry>& rows);

// One log of the checked-forums report, as read from its forum folder.
struct BulkRoomEntry {
  std::string fileName;   // as found in the folder (CP932)
  std::string indexName;  // the name MES.LOG or ARLIST.DAT gives it, or empty
  std::string header;     // its first room header line, or empty
  DateTime modified;      // last-write time, local
  int64_t size = 0;

  // The report's line for the log.
  std::string Line() const;
  // The columns of that line, unpadded: the upper-cased file name, the room
  // name (index name cut to 40 bytes, else ">" and the header's name, else
  // empty) and the compaction date ("yy/mm/dd" or "(不明)").
  std::string ShownFileName() const;
  std::string RoomName() const;
  std::string LastCompaction() const;
};

// A checked forum's logs: its room logs, then its archives, each section in
// the report's order.
struct CheckedForumRooms {
  std::string relativeFolder;  // CP932
  std::vector<BulkRoomEntry> logs;
};

struct CheckedForumsReport {
  DateTime generated;
  std::vector<CheckedForumRooms> forums;  // every checked forum, in display order
};

// Reads every checked forum afresh. Throws Error when a log or index cannot
// be read, Cancelled when the run is stopped. The room headers are read on
// run.jobs threads (or taken from the run's cache); the entries, the
// progress and the error reported are those of one thread reading in order.
CheckedForumsReport CollectCheckedForumRooms(const FileSystem& fs, const std::string& logFolder,
                                             const std::vector<ForumEntry>& forums, const DateTime& now,
                                             const ProgressCallback& progress = {}, const CollectionRun& run = {});

// The stamp line, then for each checked forum in display order an empty line,
// its folder, the heading and its sorted room and archive sections; then the
// end line.
std::vector<std::string> CheckedForumsReportLines(const CheckedForumsReport& report);
// The same, read afresh from the log folder.
std::vector<std::string> CheckedForumsReportLines(const FileSystem& fs, const std::string& logFolder,
                                                  const std::vector<ForumEntry>& forums, const DateTime& now,
                                                  const ProgressCallback& progress = {}, const CollectionRun& run = {});

}  // namespace tessik

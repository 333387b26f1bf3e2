#pragma once
// The bulk collections that fill the detail list: every room of the displayed
// forum, or every room log of the checked forums that meets the conditions.

#include <cstdint>
#include <string>
#include <vector>

#include "hoststore/forum_entry.h"
#include "platform/date_time.h"
#include "platform/file_system.h"
#include "reports/collection_run.h"
#include "reports/detail_row.h"
#include "reports/progress.h"
#include "roomlogs/room_list.h"

namespace tessik {

// The size the log would have after a compaction: its first room header line
// and one copy of each complete article.
int64_t MeasureRetainedBytes(const std::string& nativePath);

// What a bulk row needs of a log's scan.
struct RetainedMeasure {
  int64_t retainedBytes = 0;
  bool irregular = false;
};
RetainedMeasure MeasureRetained(const std::string& nativePath);

// One row per row of the room list, in its display order; a row's size and
// time are those of the state of the log that was read. Throws Error when a
// log cannot be read or holds an invalid article date, Cancelled when the run
// is stopped. A log that changed while it was read, twice, is left out and
// told of (run.logLeftOut), or else fails as a log that cannot be read. The
// logs are read on run.jobs threads; the rows, the progress and the error
// reported are those of one thread reading them in order.
std::vector<DetailRow> CollectForumDetails(const FileSystem& fs, const std::string& currentForum,
                                           const std::vector<RoomLogEntry>& rooms,
                                           const ProgressCallback& progress = {}, const CollectionRun& run = {});

struct DetailConditions {
  bool gainEnabled = false;
  int64_t minGainBytes = 0;
  bool dateEnabled = false;
  DateTime updatedSince;  // a day at 00:00
  bool sizeEnabled = false;
  int64_t minSizeBytes = 0;  // KB times 1024

  bool AnyEnabled() const { return gainEnabled || dateEnabled || sizeEnabled; }
};

struct DetailCollection {
  std::string caption;              // every checked forum's folder, each followed by a blank
  std::vector<std::string> forums;  // the same folders, one by one
  std::vector<DetailRow> rows;
};

// The cheap tests come first: size and date from the folder listing, then the
// scan, and the room header only for a log that passed. Runs and fails as
// CollectForumDetails does; each forum's index and archive list are read in
// their turn.
DetailCollection CollectDetailsByConditions(const FileSystem& fs, const std::string& logFolder,
                                            const std::vector<ForumEntry>& forums, const DetailConditions& conditions,
                                            const ProgressCallback& progress = {}, const CollectionRun& run = {});

}  // namespace tessik

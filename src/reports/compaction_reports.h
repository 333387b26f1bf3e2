#pragma once
// The compaction-date reports: the room list of the displayed forum, and the
// rooms of every checked forum read afresh from the log folder.

#include <string>
#include <string_view>
#include <vector>

#include "hoststore/forum_entry.h"
#include "platform/date_time.h"
#include "platform/file_system.h"
#include "reports/progress.h"
#include "roomlogs/room_list.h"

namespace tessik {

// The forum's folder line, the heading, and one line per row in display order.
std::vector<std::string> RoomListReportLines(std::string_view currentForum, const std::vector<RoomLogEntry>& rows);

// The stamp line, then for each checked forum in display order an empty line,
// its folder, the heading and its sorted room and archive sections; then the
// end line. Throws Error when a log or index cannot be read.
std::vector<std::string> CheckedForumsReportLines(const FileSystem& fs, const std::string& logFolder,
                                                  const std::vector<ForumEntry>& forums, const DateTime& now,
                                                  const ProgressCallback& progress = {});

}  // namespace tessik

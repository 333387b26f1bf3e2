#pragma once
// The compaction-date reports as CSV and JSON: the room list of the displayed
// forum and the rooms of every checked forum, from the same inputs as their
// text reports and in the same order.

#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"
#include "reports/compaction_reports.h"
#include "roomlogs/room_list.h"

namespace tessik {

std::string RoomListCsv(std::string_view currentForum, const std::vector<RoomLogEntry>& rows);
std::string RoomListJson(std::string_view currentForum, const std::vector<RoomLogEntry>& rows,
                         const DateTime& generated);

std::string CheckedForumsCsv(const CheckedForumsReport& report);
std::string CheckedForumsJson(const CheckedForumsReport& report);

}  // namespace tessik

#pragma once
// The room header of a log: the heading line the host writes for a conference
// room (or a PATIO room), which names the room and carries the date of the
// log's last compaction.

#include <stop_token>
#include <string>
#include <string_view>

namespace tessik {

// Where a log lies below the log folder: in a forum's folder, or in a PATIO's
// folder (a folder of the log folder's "PATIO" folder). The caller knows it
// from the folder it walks; the path's text does not tell it (the store may
// itself lie inside a folder named "Patio").
enum class LogPlace { kForum, kPatio };

// The first room header line of the log at nativePath, or empty when the path
// is empty, the file does not exist or it holds no header. The PATIO form of the
// header counts only for a log in a PATIO's folder. Reading stops at the
// first header; only the lines that end in the first 4 MiB of the file are
// looked at (nothing after them is read), and a line longer than 1 MiB is
// never taken for a header. Throws Error when the file exists but cannot be
// read, and Cancelled once `stop` is requested.
std::string FindRoomHeader(const std::string& nativePath, LogPlace place, const std::stop_token& stop = {});

// The room name of a header line: everything after "MES(nn):" up to and
// including the blank before the date; empty when the line has no blank.
std::string RoomNameFromHeader(std::string_view header);

// The "yy/mm/dd" just before the final " -" of a header line (for a four-digit
// year, its last two digits); empty for a line too short to hold one.
std::string CompactionDateOf(std::string_view header);

// The text shown for a log without a room header: "(不明)".
const std::string& UnknownCompactionDate();

}  // namespace tessik

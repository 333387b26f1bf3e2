#pragma once
// How the exports write the values of a report: texts in UTF-8, dates and
// times in ISO 8601, the unknown compaction date as nothing.

#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace tessik {

// A CP932 text in UTF-8; a byte sequence that is not Shift-JIS becomes U+FFFD.
std::string ExportText(std::string_view cp932);

// A room name: the same, without the blanks that pad it on the right.
std::string ExportRoomName(std::string_view cp932);

// A compaction date as a report shows it: "yy/mm/dd" becomes "yyyy-mm-dd"
// (century by the two-digit-year rule), "(不明)" becomes empty, and anything
// that is no calendar date is kept as it reads.
std::string ExportCompactionDate(std::string_view shown);
bool IsUnknownCompactionDate(std::string_view shown);

// "yyyy-mm-ddThh:nn:ss".
std::string IsoDateTime(const DateTime& t);

}  // namespace tessik

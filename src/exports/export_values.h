#pragma once
// How the exports write the values of a report: texts in UTF-8, dates and
// times in ISO 8601, the unknown compaction date as nothing.
//
// A text is taken as the text report shows it, up to its first zero byte.
// JSON keeps every other character as it is (its own escapes show the
// control characters). A CSV text cell shows a control character as the text
// report does on a terminal ("\x1B"), so that printing the file cannot act
// on the terminal, and starts with an apostrophe where a spreadsheet would
// take it for a formula. The cells of the program's own figures and times are
// not text cells: they are written as they are.

#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace tessik {

enum class ExportForm { kJson, kCsv };

// A CP932 text in UTF-8; a byte sequence that is not Shift-JIS becomes U+FFFD.
std::string ExportText(std::string_view cp932, ExportForm form);

// A room name: the same, without the blanks that pad it on the right.
std::string ExportRoomName(std::string_view cp932, ExportForm form);

// A compaction date as a report shows it: "yy/mm/dd" becomes "yyyy-mm-dd"
// (century by the two-digit-year rule), "(不明)" becomes empty, and anything
// that is no calendar date is kept as it reads (a text).
std::string ExportCompactionDate(std::string_view shown, ExportForm form);
bool IsUnknownCompactionDate(std::string_view shown);

// "yyyy-mm-ddThh:nn:ss".
std::string IsoDateTime(const DateTime& t);

}  // namespace tessik

#include "exports/export_values.h"

#include "reports/compaction_day.h"
#include "roomlogs/room_header.h"
#include "text/codec.h"
#include "text/format.h"

namespace tessik {

std::string ExportText(std::string_view cp932) { return Cp932ToUtf8(cp932); }

// A trailing blank byte is never the second byte of a double-byte character.
std::string ExportRoomName(std::string_view cp932) {
  size_t end = cp932.find_last_not_of(' ');
  return Cp932ToUtf8(end == std::string_view::npos ? std::string_view() : cp932.substr(0, end + 1));
}

bool IsUnknownCompactionDate(std::string_view shown) { return shown == UnknownCompactionDate(); }

std::string ExportCompactionDate(std::string_view shown) {
  if (IsUnknownCompactionDate(shown)) return {};
  DateTime day;
  if (CompactionDay(shown, day)) return Format("%04d-%02d-%02d", day.year, day.month, day.day);
  return ExportText(shown);
}

std::string IsoDateTime(const DateTime& t) {
  return Format("%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace tessik

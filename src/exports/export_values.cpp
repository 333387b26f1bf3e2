#include "exports/export_values.h"

#include "exports/csv_table.h"
#include "reports/compaction_day.h"
#include "roomlogs/room_header.h"
#include "text/codec.h"
#include "text/format.h"

namespace tessik {
namespace {

std::string InForm(std::string_view shown, ExportForm form) {
  if (form == ExportForm::kJson) return Cp932ToUtf8(shown);
  return CsvTextCell(Cp932ToTerminalText(shown, UnknownBytes::kReplaced));
}

}  // namespace

std::string ExportText(std::string_view cp932, ExportForm form) { return InForm(PrintedBytes(cp932), form); }

// A trailing blank byte is never the second byte of a double-byte character.
std::string ExportRoomName(std::string_view cp932, ExportForm form) {
  std::string_view shown = PrintedBytes(cp932);
  size_t end = shown.find_last_not_of(' ');
  return InForm(end == std::string_view::npos ? std::string_view() : shown.substr(0, end + 1), form);
}

bool IsUnknownCompactionDate(std::string_view shown) { return shown == UnknownCompactionDate(); }

std::string ExportCompactionDate(std::string_view shown, ExportForm form) {
  if (IsUnknownCompactionDate(shown)) return {};
  DateTime day;
  if (CompactionDay(shown, day)) return Format("%04d-%02d-%02d", day.year, day.month, day.day);
  return ExportText(shown, form);
}

std::string IsoDateTime(const DateTime& t) {
  return Format("%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace tessik

#include "reports/room_lookups.h"

#include "roomlogs/room_header.h"
#include "roomlogs/room_index.h"
#include "text/codec.h"
#include "text/format.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

bool HeaderNamesARoom(std::string_view header) {
  size_t mes = header.find("MES(");
  return mes != std::string_view::npos && mes > 0;
}

}  // namespace

std::string FindIndexRoomName(const std::vector<std::string>& indexLines, std::string_view fileName) {
  for (std::string_view line : IndexLinesOf(indexLines))
    if (IndexLineNamesRoom(line, fileName)) return IndexLineRoomName(line);
  return {};
}

std::string FindArlistTitle(const std::vector<std::string>& arlistLines, std::string_view fileName) {
  for (const auto& line : arlistLines) {
    auto entry = ParseArlistLine(line);
    if (entry && UpperAscii(entry->fileName) == UpperAscii(fileName)) return std::string(entry->title);
  }
  return {};
}

std::string BulkRoomName(std::string_view name, std::string_view header) {
  if (!name.empty()) return std::string(name.substr(0, 40));
  if (!header.empty() && HeaderNamesARoom(header)) return ">" + RoomNameFromHeader(header);
  return " ";
}

std::string ReportRoomColumn(std::string_view fileName, std::string_view name, std::string_view header) {
  std::string upper = UpperAscii(fileName);
  if (name.empty() && (header.empty() || !HeaderNamesARoom(header)))
    return Format("%-12s ", upper.c_str()) + std::string(41, ' ');
  std::string room = BulkRoomName(name, header);
  return Format("%-12s %-40s ", upper.c_str(), room.c_str());
}

std::string CompactionColumn(std::string_view header) {
  static const std::string unknown = UnknownCompactionDate() + "  ";
  if (header.empty()) return unknown;
  return CompactionDateOf(header);
}

}  // namespace tessik

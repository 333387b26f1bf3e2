#include "reports/room_lookups.h"

#include "roomlogs/room_header.h"
#include "text/codec.h"
#include "text/format.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

bool HeaderNamesARoom(std::string_view header) {
  size_t mes = header.find("MES(");
  return mes != std::string_view::npos && mes > 0;
}

// An index line names MES_nn.LOG when it begins with nn, or with a blank
// and the second digit when nn begins with "0".
bool IndexLineNamesRoom(std::string_view line, std::string_view fileName) {
  if (fileName.size() < 6 || line.size() < 2) return false;
  char tens = fileName[4], units = fileName[5];
  if (line[0] == tens && line[1] == units) return true;
  return tens == '0' && line[0] == ' ' && line[1] == units;
}

}  // namespace

std::string FindIndexRoomName(const std::vector<std::string>& indexLines, std::string_view fileName) {
  static const std::string heading = Sjis("番号　発言 (未読) 　最新　　会議室名");
  static const std::string notIndex = Sjis("＞");
  bool headingSeen = false;
  for (const auto& line : indexLines) {
    if (!headingSeen) {
      headingSeen = line.starts_with(heading);
      continue;
    }
    if (line.starts_with(notIndex)) continue;
    if (IndexLineNamesRoom(line, fileName)) {
      std::string_view trimmed = TrimRightControls(line);
      return trimmed.size() >= 29 ? std::string(trimmed.substr(28)) : std::string();
    }
  }
  return {};
}

std::string FindArlistTitle(const std::vector<std::string>& arlistLines, std::string_view fileName) {
  for (const auto& line : arlistLines) {
    size_t marker = line.find(",N,");
    if (marker == std::string::npos) continue;
    std::string_view rest = std::string_view(line).substr(marker + 3);
    size_t quote = rest.find(",\"");
    if (quote == std::string_view::npos) continue;
    if (UpperAscii(rest.substr(0, quote)) != UpperAscii(fileName)) continue;
    std::string_view title = rest.substr(quote + 2);
    return title.empty() ? std::string() : std::string(title.substr(0, title.size() - 1));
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
  static const std::string unknown = Sjis("(不明)") + "  ";
  if (header.empty()) return unknown;
  return CompactionDateOf(header);
}

}  // namespace tessik

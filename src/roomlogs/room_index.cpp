#include "roomlogs/room_index.h"

#include "platform/file_system.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

constexpr size_t kIndexNameColumn = 28;  // the name starts at byte 29 of an index line

}  // namespace

std::string ForumListFilePath(const FileSystem& fs, const std::string& forumFolder, const char* name) {
  return forumFolder.empty() ? std::string() : fs.FindFile(forumFolder, name);
}

bool IndexLineFilter::IsIndexLine(std::string_view line) {
  static const std::string kHeading = Sjis("番号　発言 (未読) 　最新　　会議室名");
  static const std::string kNotAnIndexLine = Sjis("＞");
  if (!headingSeen_) {
    headingSeen_ = line.starts_with(kHeading);
    return false;
  }
  return !line.starts_with(kNotAnIndexLine);
}

std::vector<std::string_view> IndexLinesOf(const std::vector<std::string>& mesLogLines) {
  std::vector<std::string_view> indexLines;
  IndexLineFilter filter;
  for (const std::string& line : mesLogLines)
    if (filter.IsIndexLine(line)) indexLines.push_back(line);
  return indexLines;
}

bool IndexLineNamesRoom(std::string_view indexLine, std::string_view fileName) {
  // The host writes "Mes_01.LOG"; a listing gives the name as it is on disk.
  if (fileName.size() < 6 || UpperAscii(fileName.substr(0, 4)) != "MES_" || indexLine.size() < 2) return false;
  char tens = fileName[4], units = fileName[5];
  if (indexLine[0] == tens && indexLine[1] == units) return true;
  return tens == '0' && indexLine[0] == ' ' && indexLine[1] == units;
}

std::string IndexLineRoomName(std::string_view indexLine) {
  std::string_view trimmed = TrimRightControls(indexLine);
  return trimmed.size() > kIndexNameColumn ? std::string(trimmed.substr(kIndexNameColumn)) : std::string();
}

std::optional<ArlistEntry> ParseArlistLine(std::string_view line) {
  size_t marker = line.find(",N,");
  if (marker == std::string_view::npos) return std::nullopt;
  std::string_view rest = line.substr(marker + 3);
  size_t comma = rest.find(",\"");
  if (comma == std::string_view::npos) return std::nullopt;
  size_t titleStart = comma + 2;
  // The title runs up to, not including, the last byte (the closing quote).
  std::string_view title =
      rest.size() - 1 > titleStart ? rest.substr(titleStart, rest.size() - 1 - titleStart) : std::string_view();
  return ArlistEntry{rest.substr(0, comma), title};
}

}  // namespace tessik

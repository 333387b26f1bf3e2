// Room names from the forum's own lists: the room index "MES.LOG" names the
// conference rooms, the archive list "ARLIST.DAT" the archives.

#include "platform/read_only_file.h"
#include "roomlogs/room_list.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

constexpr size_t kIndexNameColumn = 28;  // the name starts at byte 29 of an index line

// MES_07.LOG is room " 7" or "07" of the index; MES_12.LOG is room "12".
bool IsIndexLineOf(const RoomLogEntry& row, std::string_view line) {
  std::string_view name = row.FileName;
  if (name.size() < 6 || !name.starts_with("MES_") || line.size() < 2) return false;
  char tens = name[4], units = name[5];
  if (line[0] == tens && line[1] == units) return true;
  return tens == '0' && line[0] == ' ' && line[1] == units;
}

RoomLogEntry* FirstRowOf(std::vector<RoomLogEntry>& rows, std::string_view line) {
  for (RoomLogEntry& row : rows)
    if (IsIndexLineOf(row, line)) return &row;
  return nullptr;
}

}  // namespace

void ApplyMesIndexNames(const FileSystem& fs, const std::string& forumFolder, std::vector<RoomLogEntry>& rows) {
  std::string path = fs.FindFile(forumFolder, "MES.LOG");
  if (path.empty()) return;
  static const std::string kHeading = Sjis("番号　発言 (未読) 　最新　　会議室名");
  static const std::string kNotAnIndexLine = Sjis("＞");

  bool headingSeen = false;
  for (const std::string& line : ReadTextLines(path)) {
    if (!headingSeen) {
      headingSeen = line.starts_with(kHeading);
      continue;
    }
    if (line.starts_with(kNotAnIndexLine)) continue;
    RoomLogEntry* row = FirstRowOf(rows, line);
    if (!row) continue;
    std::string_view trimmed = TrimRightControls(line);
    row->RoomName = trimmed.size() > kIndexNameColumn ? std::string(trimmed.substr(kIndexNameColumn)) : "";
  }
}

void ApplyArlistTitles(const FileSystem& fs, const std::string& forumFolder, std::vector<RoomLogEntry>& rows) {
  std::string path = fs.FindFile(forumFolder, "ARLIST.DAT");
  if (path.empty()) return;

  // ...,N,AR_00012.LOG,"title"
  for (const std::string& line : ReadTextLines(path)) {
    size_t marker = line.find(",N,");
    if (marker == std::string::npos) continue;
    std::string_view rest = std::string_view(line).substr(marker + 3);
    size_t comma = rest.find(",\"");
    if (comma == std::string_view::npos) continue;
    std::string_view fileName = rest.substr(0, comma);
    size_t titleStart = comma + 2;
    // The title runs up to, not including, the last byte (the closing quote).
    std::string_view title = rest.size() - 1 > titleStart ? rest.substr(titleStart, rest.size() - 1 - titleStart)
                                                          : std::string_view();
    for (RoomLogEntry& row : rows)
      if (EqualsNoCase(row.FileName, fileName)) row.RoomName = std::string(title);
  }
}

}  // namespace tessik

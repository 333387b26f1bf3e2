// Room names from the forum's own lists: the room index "MES.LOG" names the
// conference rooms, the archive list "ARLIST.DAT" the archives.

#include "roomlogs/room_index.h"
#include "roomlogs/room_list.h"
#include "text/text_compare.h"

namespace tessik {

// Each index line names the first row of its room; a later line for the same
// room names it again.
void ApplyMesIndexNames(const FileSystem& fs, const std::string& forumFolder, std::vector<RoomLogEntry>& rows) {
  IndexLineFilter filter;
  ForEachForumListLine(fs, forumFolder, "MES.LOG", [&](std::string_view line) {
    if (!filter.IsIndexLine(line)) return true;
    for (RoomLogEntry& row : rows) {
      if (!IndexLineNamesRoom(line, row.FileName)) continue;
      row.RoomName = IndexLineRoomName(line);
      break;
    }
    return true;
  });
}

void ApplyArlistTitles(const FileSystem& fs, const std::string& forumFolder, std::vector<RoomLogEntry>& rows) {
  ForEachForumListLine(fs, forumFolder, "ARLIST.DAT", [&](std::string_view line) {
    if (auto entry = ParseArlistLine(line))
      for (RoomLogEntry& row : rows)
        if (EqualsNoCase(row.FileName, entry->fileName)) row.RoomName = std::string(entry->title);
    return true;
  });
}

}  // namespace tessik

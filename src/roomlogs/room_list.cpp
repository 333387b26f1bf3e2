#include "roomlogs/room_list.h"

#include "roomlogs/room_header.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

RoomLogEntry RowOf(const std::string& forumFolder, LogPlace place, const DirEntry& file) {
  RoomLogEntry row;
  row.FileName = UpperAscii(file.name);
  row.Path = JoinPath(forumFolder, file.diskName);
  row.Modified = file.modified;
  row.Size = file.size;
  std::string header = FindRoomHeader(row.Path, place);
  if (header.empty()) {
    row.LastCompaction = UnknownCompactionDate();
  } else {
    row.RoomName = ">" + RoomNameFromHeader(header);
    row.LastCompaction = CompactionDateOf(header);
  }
  row.LastUpdate = FormatYyMmDd(file.modified);
  return row;
}

}  // namespace

void AppendRoomLogFiles(const FileSystem& fs, const std::string& forumFolder, LogPlace place,
                        std::vector<RoomLogEntry>& rows) {
  for (const char* pattern : {"MES_??.LOG", "AR_?????.LOG"})
    for (const DirEntry& file : fs.ListFiles(forumFolder, pattern)) rows.push_back(RowOf(forumFolder, place, file));
}

std::vector<RoomLogEntry> ListRoomLogFiles(const FileSystem& fs, const std::string& forumFolder, LogPlace place) {
  std::vector<RoomLogEntry> rows;
  AppendRoomLogFiles(fs, forumFolder, place, rows);
  return rows;
}

std::vector<RoomLogEntry> BuildRoomList(const FileSystem& fs, const std::string& forumFolder, LogPlace place,
                                        RoomSortKey key, SortDirection direction) {
  std::vector<RoomLogEntry> rows = ListRoomLogFiles(fs, forumFolder, place);
  ApplyMesIndexNames(fs, forumFolder, rows);
  ApplyArlistTitles(fs, forumFolder, rows);
  SortRoomList(rows, key, direction);
  return rows;
}

}  // namespace tessik

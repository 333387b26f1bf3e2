#pragma once
// The conference-room list of one forum: a row per room log ("MES_??.LOG") and
// per archive ("AR_?????.LOG"), with the room's name, the date of the last
// compaction and the date of the last update.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/file_system.h"
#include "roomlogs/room_header.h"
#include "text/sort_direction.h"

namespace tessik {

struct RoomLogEntry {
  std::string FileName;        // as found, upper case (CP932)
  std::string RoomName;        // empty when unknown; ">" first when taken from the room header
  std::string LastCompaction;  // "yy/mm/dd", or "(不明)" without a room header
  std::string LastUpdate;      // last-write date, "yy/mm/dd"

  std::string Path;   // native path of the log
  DateTime Modified;  // last-write time, local
  int64_t Size = 0;
};

enum class RoomSortKey { FileName, CompactionDate };

// Appends a row for every room log, then every archive, of the forum folder
// (native, ending "/"; `place` tells a PATIO's folder), in listing order.
// Throws Error when a log cannot be read; the rows appended before it stay.
void AppendRoomLogFiles(const FileSystem& fs, const std::string& forumFolder, LogPlace place,
                        std::vector<RoomLogEntry>& rows);
std::vector<RoomLogEntry> ListRoomLogFiles(const FileSystem& fs, const std::string& forumFolder, LogPlace place);

// Names the rooms from the forum's room index "MES.LOG", when there is one.
void ApplyMesIndexNames(const FileSystem& fs, const std::string& forumFolder, std::vector<RoomLogEntry>& rows);
// Names the archives from the forum's archive list "ARLIST.DAT", when there is one.
void ApplyArlistTitles(const FileSystem& fs, const std::string& forumFolder, std::vector<RoomLogEntry>& rows);

// Negative, zero or positive. Room logs come before archives in both directions.
int CompareByFileName(const RoomLogEntry& a, const RoomLogEntry& b, SortDirection direction);
// Rows without a compaction date come first in both directions.
int CompareByCompactionDate(const RoomLogEntry& a, const RoomLogEntry& b, SortDirection direction);
// Stable: rows that compare equal keep their order.
void SortRoomList(std::vector<RoomLogEntry>& rows, RoomSortKey key, SortDirection direction);

// The whole list of a forum: listed, named from the index and the archive list, sorted.
std::vector<RoomLogEntry> BuildRoomList(const FileSystem& fs, const std::string& forumFolder, LogPlace place,
                                        RoomSortKey key, SortDirection direction);

}  // namespace tessik

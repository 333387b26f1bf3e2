#pragma once
// Per-file lookups of the bulk reports: a room's name from the forum's
// MES.LOG index or ARLIST.DAT, and the columns built from them.

#include <string>
#include <string_view>
#include <vector>

namespace tessik {

class FileSystem;

// The name MES.LOG's index lines give the conference-room log fileName, or empty.
std::string FindIndexRoomName(const std::vector<std::string>& indexLines, std::string_view fileName);

// The title ARLIST.DAT gives the archive log fileName, or empty.
std::string FindArlistTitle(const std::vector<std::string>& arlistLines, std::string_view fileName);

// The same for every one of fileNames at once, from the forum's own MES.LOG
// or ARLIST.DAT, read line by line in one pass (none without the file).
// Throws Error when the file cannot be read.
std::vector<std::string> FindIndexRoomNames(const FileSystem& fs, const std::string& forumFolder,
                                            const std::vector<std::string>& fileNames);
std::vector<std::string> FindArlistTitles(const FileSystem& fs, const std::string& forumFolder,
                                          const std::vector<std::string>& fileNames);

// The first two columns of a bulk line: file name, name (from the index, else
// from the room header marked ">"), padded.
std::string ReportRoomColumn(std::string_view fileName, std::string_view name, std::string_view header);

// The room name a bulk row shows: the first 40 bytes of the index name, else
// ">" and the header's room name, else a single blank.
std::string BulkRoomName(std::string_view name, std::string_view header);

// The 8-byte compaction-date column: the header's date, or "(不明)  ".
std::string CompactionColumn(std::string_view header);

}  // namespace tessik

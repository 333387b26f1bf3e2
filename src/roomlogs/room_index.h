#pragma once
// The forum's own lists of its rooms: the room index "MES.LOG", which names
// the conference rooms, and the archive list "ARLIST.DAT", which names the
// archives.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessik {

class FileSystem;

// The lines of a forum's "MES.LOG" or "ARLIST.DAT" (found without regard to
// case), or none when the forum has no such file. Throws Error when it
// cannot be read.
std::vector<std::string> ReadForumListFile(const FileSystem& fs, const std::string& forumFolder, const char* name);

// The index lines of MES.LOG: the lines after its column heading, without
// the lines that begin with "＞".
std::vector<std::string_view> IndexLinesOf(const std::vector<std::string>& mesLogLines);

// MES_07.LOG is room " 7" or "07" of the index; MES_12.LOG is room "12". The
// file name's letters may be in any case ("Mes_07.LOG").
bool IndexLineNamesRoom(std::string_view indexLine, std::string_view fileName);

// The room name of an index line: from byte 29, trailing blanks and control
// characters removed; empty when the line is shorter.
std::string IndexLineRoomName(std::string_view indexLine);

struct ArlistEntry {
  std::string_view fileName;
  std::string_view title;
};

// The archive a line of ARLIST.DAT names: `...,N,<file>,"<title>"`.
std::optional<ArlistEntry> ParseArlistLine(std::string_view line);

}  // namespace tessik

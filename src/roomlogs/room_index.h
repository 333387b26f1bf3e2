#pragma once
// The forum's own lists of its rooms: the room index "MES.LOG", which names
// the conference rooms, and the archive list "ARLIST.DAT", which names the
// archives.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file_lines.h"

namespace tessik {

class FileSystem;

// The native path of a forum's "MES.LOG" or "ARLIST.DAT" (found without
// regard to case), or empty when the forum has no such file.
std::string ForumListFilePath(const FileSystem& fs, const std::string& forumFolder, const char* name);

// Calls onLine(std::string_view line) for every line of that file, one at a
// time, until it returns false; nothing when there is no such file. Throws
// Error when it cannot be read.
template <typename OnLine>
void ForEachForumListLine(const FileSystem& fs, const std::string& forumFolder, const char* name, OnLine&& onLine) {
  const std::string path = ForumListFilePath(fs, forumFolder, name);
  if (!path.empty()) ForEachTextFileLine(path, onLine);
}

// Tells the index lines of MES.LOG as its lines come one after the other:
// the lines after its column heading, without those that begin with "＞".
class IndexLineFilter {
 public:
  bool IsIndexLine(std::string_view line);

 private:
  bool headingSeen_ = false;
};

// The index lines of MES.LOG's lines.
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

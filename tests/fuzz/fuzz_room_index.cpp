// A forum's room index MES.LOG and archive list ARLIST.DAT, both written from
// the input, read for a forum with rooms 1, 7 and 12 and two archives: every
// name given to a room is the tail of one index line or the title of one
// archive line, and the reports' lookups, one log at a time or all of a
// forum's logs in one pass, read the same files the same way.

#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/file_system.h"
#include "platform/read_only_file.h"
#include "reports/room_lookups.h"
#include "roomlogs/room_index.h"
#include "roomlogs/room_list.h"
#include "text/text_lines.h"

namespace tessik::fuzz {
namespace {

const char* const kLogs[] = {"MES_01.LOG", "MES_07.LOG", "MES_12.LOG", "AR_00001.LOG", "AR_00012.LOG"};

const std::string& ForumFolder() {
  static const std::string folder = [] {
    for (const char* log : kLogs) WriteScratchFile(std::string("FORUM/") + log, "");
    return ScratchFolder() + "FORUM/";
  }();
  return folder;
}

bool IsInside(std::string_view part, std::string_view whole) {
  return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

bool HasLineBreak(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const std::string_view bytes = AsText(data, size);
  const std::string& forum = ForumFolder();
  WriteScratchFile("FORUM/MES.LOG", bytes);
  WriteScratchFile("FORUM/ARLIST.DAT", bytes);

  const std::vector<std::string> lines = SplitTextLines(bytes);
  for (const char* file : {"MES.LOG", "ARLIST.DAT"}) {
    std::vector<std::string> read;
    ForEachForumListLine(LocalFileSystem(), forum, file, [&read](std::string_view line) {
      read.emplace_back(line);
      return true;
    });
    Check(read == lines, "MES.LOG and ARLIST.DAT are read line by line as their lines");
  }

  std::set<std::string> names = {""};  // what may name a room
  for (std::string_view line : IndexLinesOf(lines)) {
    const std::string name = IndexLineRoomName(line);
    Check(name.empty() || line.substr(28).starts_with(name), "an index line's room name starts at byte 29");
    names.insert(name);
  }
  for (const std::string& line : lines) {
    if (auto entry = ParseArlistLine(line)) {
      Check(IsInside(entry->fileName, line) && IsInside(entry->title, line),
            "an archive line's file name and title lie inside the line");
      Check(entry->title.empty() || entry->fileName.data() + entry->fileName.size() <= entry->title.data(),
            "the title follows the file name");
      names.emplace(entry->title);
    }
  }

  const std::vector<RoomLogEntry> rows =
      BuildRoomList(LocalFileSystem(), forum, LogPlace::kForum, RoomSortKey::FileName, SortDirection::kAscending);
  Check(rows.size() == std::size(kLogs), "every log has a row");
  for (const RoomLogEntry& row : rows) {
    Check(!HasLineBreak(row.RoomName), "a room name is part of one line");
    Check(names.count(row.RoomName) == 1, "a room is named by an index line or an archive line");
    Check(names.count(FindIndexRoomName(lines, row.FileName)) == 1, "the reports name a room from an index line");
    Check(names.count(FindArlistTitle(lines, row.FileName)) == 1, "the reports name an archive from its line");
  }

  // The reports read each file once for all its logs, and name them as one at a time would.
  const std::vector<std::string> files(std::begin(kLogs), std::end(kLogs));
  const std::vector<std::string> indexNames = FindIndexRoomNames(LocalFileSystem(), forum, files);
  const std::vector<std::string> titles = FindArlistTitles(LocalFileSystem(), forum, files);
  Check(indexNames.size() == files.size() && titles.size() == files.size(), "a name for every log");
  for (size_t i = 0; i < files.size(); ++i) {
    Check(indexNames[i] == FindIndexRoomName(lines, files[i]), "one pass over MES.LOG names each room alike");
    Check(titles[i] == FindArlistTitle(lines, files[i]), "one pass over ARLIST.DAT names each archive alike");
  }
  return 0;
}

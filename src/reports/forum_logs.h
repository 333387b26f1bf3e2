#pragma once
// The logs of one checked forum as the bulk commands walk them: its relative
// folder, its folder on disk, its room logs and archives in listing order.

#include <string>
#include <string_view>
#include <vector>

#include "hoststore/forum_entry.h"
#include "platform/file_system.h"
#include "roomlogs/room_header.h"

namespace tessik {

struct ForumLogs {
  std::string relativeFolder;  // CP932, "PATIO\name" for a PATIO
  std::string folder;          // native, ending "/"; empty when the folder is missing
  LogPlace place = LogPlace::kForum;
  std::vector<DirEntry> roomLogs;
  std::vector<DirEntry> archives;
};

// The bulk commands' walk over the checked forums as one thread takes it:
// per forum, its index, its room logs, its archive list, its archives.
struct ForumStep {
  enum Kind { kForum, kArchives, kLog } kind;
  const ForumLogs* forum;
  const DirEntry* log = nullptr;
  size_t place = 0;  // of the log in its forum's room logs or archives
};
std::vector<ForumStep> ForumSteps(const std::vector<ForumLogs>& forums);

// The names of the logs (CP932), in their order.
std::vector<std::string> NamesOf(const std::vector<DirEntry>& logs);

// Where the logs of a forum list entry lie: a PATIO entry is a folder of the
// log folder's "PATIO" folder, every other entry a folder of the log folder.
LogPlace LogPlaceOf(const ForumEntry& entry);
// The same for the relative folder of an entry ("PATIO\NAME" for a PATIO).
LogPlace LogPlaceOfFolder(std::string_view relativeFolder);

// Every checked entry of the forum list, in display order.
std::vector<ForumLogs> ListCheckedForumLogs(const FileSystem& fs, const std::string& logFolder,
                                            const std::vector<ForumEntry>& forums);

}  // namespace tessik

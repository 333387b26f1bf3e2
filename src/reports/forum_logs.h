#pragma once
// The logs of one checked forum as the bulk commands walk them: its relative
// folder, its folder on disk, its room logs and archives in listing order.

#include <string>
#include <vector>

#include "hoststore/forum_entry.h"
#include "platform/file_system.h"

namespace tessik {

struct ForumLogs {
  std::string relativeFolder;  // CP932, "PATIO\name" for a PATIO
  std::string folder;          // native, ending "/"; empty when the folder is missing
  std::vector<DirEntry> roomLogs;
  std::vector<DirEntry> archives;
};

// The names of the logs (CP932), in their order.
std::vector<std::string> NamesOf(const std::vector<DirEntry>& logs);

// Every checked entry of the forum list, in display order.
std::vector<ForumLogs> ListCheckedForumLogs(const FileSystem& fs, const std::string& logFolder,
                                            const std::vector<ForumEntry>& forums);

}  // namespace tessik

#pragma once
// Forums named on the command line: a GoCommand in any letter case, or
// "PATIO\NAME" ("PATIO/NAME" too), as the reports write a forum's folder.

#include <string>
#include <vector>

#include "cli/command_context.h"
#include "cli/store_folders.h"
#include "hoststore/forum_entry.h"
#include "roomlogs/room_list.h"

namespace tessik {

// The forum list of the store, as the window shows it after start-up.
std::vector<ForumEntry> LoadForums(const CommandContext& context, const StoreFolders& folders, bool ascending = true);

// The entry a command-line word names; throws Error when there is none.
ForumEntry& FindForumArgument(std::vector<ForumEntry>& forums, const std::string& utf8Word);

// The native folder of a forum of the store; throws Error when it is gone.
std::string ForumFolder(const CommandContext& context, const StoreFolders& folders, const ForumEntry& forum);

// The forum a word names and its room list, as selecting it in the window
// lists it.
struct SelectedForum {
  std::string relativeFolder;  // CP932
  std::vector<RoomLogEntry> rooms;
};
SelectedForum SelectForum(const CommandContext& context, const std::string& utf8Word, RoomSortKey key,
                          SortDirection direction);

// Checks the forums the words name, or every forum when `all`.
void CheckForumArguments(std::vector<ForumEntry>& forums, const std::vector<std::string>& words, bool all);

}  // namespace tessik

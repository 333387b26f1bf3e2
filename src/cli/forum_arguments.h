#pragma once
// Forums and rooms named on the command line: a forum by its GoCommand in any
// letter case, or "PATIO\NAME" ("PATIO/NAME" too), as the reports write a
// forum's folder; a room log by its file name in any letter case.

#include <memory>
#include <string>
#include <vector>

#include "cli/command_context.h"
#include "model/program_model.h"

namespace tessik {

// The row of the forum list a command-line word names; throws Error when
// there is none.
size_t FindForumArgument(const ForumList& forums, const std::string& utf8Word);

// The store opened with the forum a word names selected, as a click in the
// window selects it: its rooms listed in that sort.
std::unique_ptr<ProgramModel> OpenForum(const CommandContext& context, const std::string& utf8Word,
                                        RoomSortKey key = RoomSortKey::FileName,
                                        SortDirection direction = SortDirection::kAscending);

// Selects the room log of the forum shown that a word names; throws Error
// when there is none.
void SelectRoomArgument(ProgramModel& model, const std::string& utf8Word);

// Checks the forums the words name, or every forum when `all`.
void CheckForumArguments(ProgramModel& model, const std::vector<std::string>& words, bool all);

}  // namespace tessik

#pragma once
// The two bulk collections that fill the detail list as commands: every room
// log of the forum shown ("詳細情報一括表示"), and the room logs of the
// checked forums that meet the conditions ("詳細情報の一括表示/保存"). Each
// has quick checks of the program's state, the inputs it works on, and the
// collection itself, a function of those inputs alone: it reads nothing of
// the model and shows nothing, so it may run away from the user's thread
// while the progress tells how far it is.

#include <string>
#include <vector>

#include "hoststore/forum_entry.h"
#include "model/command_check.h"
#include "platform/file_system.h"
#include "reports/detail_collection.h"
#include "reports/progress.h"
#include "roomlogs/room_list.h"

namespace tessik {

class ProgramModel;

struct ForumDetailsInput {
  std::string currentForum;         // CP932; the caption of the list
  std::vector<RoomLogEntry> rooms;  // in display order
};

// With no forum shown the exclamation sound and "フォーラムが選択されていません";
// a forum without room logs stops without a word.
CommandCheck CheckForumDetails(const ProgramModel& model);
ForumDetailsInput ForumDetailsInputOf(const ProgramModel& model);
// The status texts of the collection (CP932): while it runs, and once its
// list is shown.
std::string ForumDetailsCollectingText(const ForumDetailsInput& input);
std::string ForumDetailsShowingText(const ForumDetailsInput& input);
// Throws Error when a log cannot be read or holds an invalid article date,
// Cancelled when the run is stopped.
std::vector<DetailRow> CollectShownForumDetails(const FileSystem& fs, const ForumDetailsInput& input,
                                                const ProgressCallback& progress = {}, const CollectionRun& run = {});

struct DetailsByConditionsInput {
  std::string logFolder;           // native, ending "/"
  std::vector<ForumEntry> forums;  // in display order, with their check marks
  DetailConditions conditions;
};

// Before the conditions are asked for: "フォーラム／PATIOがチェックされていません"
// while no forum is checked.
CommandCheck CheckDetailsByConditions(const ProgramModel& model);
// Once they are chosen: "条件が選択されていません" unless one is enabled.
CommandCheck CheckConditionChosen(bool anyEnabled);
DetailsByConditionsInput DetailsByConditionsInputOf(const ProgramModel& model, const DetailConditions& conditions);
// Throws Error when a log cannot be read or holds an invalid article date,
// Cancelled when the run is stopped.
DetailCollection CollectCheckedForumDetails(const FileSystem& fs, const DetailsByConditionsInput& input,
                                            const ProgressCallback& progress = {}, const CollectionRun& run = {});

}  // namespace tessik

#pragma once
// The two compaction-date reports as commands: the room list of the forum
// shown ("名前を付けて保存") and the rooms of every checked forum read afresh
// ("情報の一括保存"). Each has a quick check of the program's state, the
// inputs its report is built from, taken once the user has named the file,
// and the building of the report's lines from those inputs alone: it reads
// nothing of the model and shows nothing, so it may run away from the
// user's thread while the progress tells how far it is.

#include <string>
#include <vector>

#include "hoststore/forum_entry.h"
#include "model/command_check.h"
#include "platform/date_time.h"
#include "platform/file_system.h"
#include "reports/collection_run.h"
#include "reports/progress.h"
#include "roomlogs/room_list.h"

namespace tessik {

class ProgramModel;

struct RoomListReportInput {
  std::string currentForum;         // CP932
  std::vector<RoomLogEntry> rooms;  // in display order
};

// "フォーラム／PATIOが選択されていません" while no forum is shown.
CommandCheck CheckRoomListReport(const ProgramModel& model);
RoomListReportInput RoomListReportInputOf(const ProgramModel& model);
std::vector<std::string> BuildRoomListReport(const RoomListReportInput& input);

struct CheckedForumsReportInput {
  std::string logFolder;           // native, ending "/"
  std::vector<ForumEntry> forums;  // in display order, with their check marks
  DateTime now;                    // the report's time stamp
};

// "フォーラム／PATIOがチェックされていません" while no forum is checked.
CommandCheck CheckCheckedForumsReport(const ProgramModel& model);
CheckedForumsReportInput CheckedForumsReportInputOf(const ProgramModel& model, const DateTime& now);
// Throws Error when a log or an index cannot be read, Cancelled when the run
// is stopped.
std::vector<std::string> BuildCheckedForumsReport(const FileSystem& fs, const CheckedForumsReportInput& input,
                                                  const ProgressCallback& progress = {}, const CollectionRun& run = {});

}  // namespace tessik

#pragma once
// The detail of the selected room log (ShowDetailInformation): which log and
// room, and the analysis of the log with the report the detail window shows,
// a function of those inputs alone.

#include <string>
#include <vector>

#include "model/command_check.h"
#include "platform/file_system.h"
#include "reports/collection_run.h"
#include "reports/progress.h"
#include "roomlogs/room_header.h"

namespace tessik {

class ProgramModel;

struct RoomDetailInput {
  std::string path;            // native
  std::string roomName;        // CP932
  std::string lastCompaction;  // as the room list shows it
  LogPlace place = LogPlace::kForum;
};

struct RoomDetail {
  std::string filePath;  // native
  std::string roomName;  // CP932
  std::vector<std::string> reportLines;
};

// Nothing to do unless a forum is shown and one of its rooms is selected;
// the status bar then says "会議室が選択されていません".
CommandCheck CheckRoomDetail(const ProgramModel& model);
RoomDetailInput RoomDetailInputOf(const ProgramModel& model);

// Reads and analyses the log (or takes its analysis from the run's cache);
// the progress tells what is being done. Throws Error when the log cannot be
// read or holds an invalid article date, Cancelled when the run is stopped.
RoomDetail AnalyseRoomDetail(const FileSystem& fs, const RoomDetailInput& input, const ProgressCallback& progress = {},
                             const CollectionRun& run = {});

}  // namespace tessik

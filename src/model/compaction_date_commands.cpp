#include "model/compaction_date_commands.h"

#include "model/program_model.h"
#include "reports/compaction_reports.h"
#include "reports/report_messages.h"

namespace tessik {

CommandCheck CheckRoomListReport(const ProgramModel& model) {
  if (model.CurrentForum().empty()) return CommandCheck::Stop(NoForumSelectedMessage());
  return CommandCheck::GoAhead();
}

RoomListReportInput RoomListReportInputOf(const ProgramModel& model) {
  return {model.CurrentForum(), model.Rooms().Rows()};
}

std::vector<std::string> BuildRoomListReport(const RoomListReportInput& input) {
  return RoomListReportLines(input.currentForum, input.rooms);
}

CommandCheck CheckCheckedForumsReport(const ProgramModel& model) {
  if (model.Forums().CountChecked() == 0) return CommandCheck::Stop(NoForumCheckedMessage());
  return CommandCheck::GoAhead();
}

CheckedForumsReportInput CheckedForumsReportInputOf(const ProgramModel& model, const DateTime& now) {
  return {model.LogFolder(), model.Forums().Entries(), now};
}

std::vector<std::string> BuildCheckedForumsReport(const FileSystem& fs, const CheckedForumsReportInput& input,
                                                  const ProgressCallback& progress, const CollectionRun& run) {
  return CheckedForumsReportLines(fs, input.logFolder, input.forums, input.now, progress, run);
}

}  // namespace tessik

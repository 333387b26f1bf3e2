#include "model/detail_list_commands.h"

#include "model/program_model.h"
#include "reports/report_messages.h"
#include "text/codec.h"

namespace tessik {

CommandCheck CheckForumDetails(const ProgramModel& model) {
  if (model.CurrentForum().empty()) return CommandCheck::Stop(NoDisplayedForumMessage(), Sound::Exclamation);
  if (model.Rooms().Rows().empty()) return CommandCheck::Stop();
  return CommandCheck::GoAhead();
}

ForumDetailsInput ForumDetailsInputOf(const ProgramModel& model) {
  return {model.CurrentForum(), model.Rooms().Rows()};
}

std::string ForumDetailsCollectingText(const ForumDetailsInput& input) {
  return input.currentForum + Sjis("のﾛｸﾞﾌｧｲﾙの詳細情報を取得中 ");
}

std::string ForumDetailsShowingText(const ForumDetailsInput& input) {
  return input.currentForum + Sjis("の情報表示...");
}

std::vector<DetailRow> CollectShownForumDetails(const FileSystem& fs, const ForumDetailsInput& input,
                                                const ProgressCallback& progress, const CollectionRun& run) {
  return CollectForumDetails(fs, input.currentForum, input.rooms, progress, run);
}

CommandCheck CheckDetailsByConditions(const ProgramModel& model) {
  if (model.Forums().CountChecked() == 0) return CommandCheck::Stop(NoForumCheckedMessage());
  return CommandCheck::GoAhead();
}

CommandCheck CheckConditionChosen(bool anyEnabled) {
  return anyEnabled ? CommandCheck::GoAhead() : CommandCheck::Stop(NoConditionMessage());
}

DetailsByConditionsInput DetailsByConditionsInputOf(const ProgramModel& model, const DetailConditions& conditions) {
  return {model.LogFolder(), model.Forums().Entries(), conditions};
}

DetailCollection CollectCheckedForumDetails(const FileSystem& fs, const DetailsByConditionsInput& input,
                                            const ProgressCallback& progress, const CollectionRun& run) {
  return CollectDetailsByConditions(fs, input.logFolder, input.forums, input.conditions, progress, run);
}

}  // namespace tessik

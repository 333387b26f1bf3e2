#include "cli/formatted_reports.h"

#include "cli/command_output.h"
#include "exports/detail_exports.h"
#include "exports/room_exports.h"
#include "spacemap/space_map_svg.h"

namespace tessik {

void EmitRoomList(const CommandContext& context, const RoomListReportInput& input, const OutputForm& output) {
  switch (output.form) {
    case ReportForm::kCsv: EmitBytes(context, RoomListCsv(input.currentForum, input.rooms)); return;
    case ReportForm::kJson:
      EmitBytes(context, RoomListJson(input.currentForum, input.rooms, context.platform.clock.Now()));
      return;
    case ReportForm::kText:
    case ReportForm::kSvg: break;  // no map of a room list: the option reader refuses it
  }
  EmitLines(context, BuildRoomListReport(input));
}

void EmitCheckedForums(const CommandContext& context, const CheckedForumsReport& report, const OutputForm& output) {
  switch (output.form) {
    case ReportForm::kCsv: EmitBytes(context, CheckedForumsCsv(report)); return;
    case ReportForm::kJson: EmitBytes(context, CheckedForumsJson(report)); return;
    case ReportForm::kText:
    case ReportForm::kSvg: break;  // no map of these rooms: the option reader refuses it
  }
  EmitLines(context, CheckedForumsReportLines(report));
}

void OrderAsShown(DetailList& list, std::optional<DetailOrderKey> key, SortDirection direction) {
  list.SortForShowing();
  if (key) list.ChooseKey(*key);
  list.SetDirection(direction);
}

void EmitDetailList(const CommandContext& context, const DetailList& list, const std::vector<std::string>& forums,
                    const OutputForm& output) {
  const DateTime now = context.platform.clock.Now();
  switch (output.form) {
    case ReportForm::kText: EmitLines(context, list.ReportLines(now)); return;
    case ReportForm::kCsv: EmitBytes(context, DetailCsv(list.Rows())); return;
    case ReportForm::kJson: EmitBytes(context, DetailJson(forums, list.Rows(), now)); return;
    case ReportForm::kSvg:
      EmitBytes(context, SpaceMapSvg(list.Rows(), output.mapSize.width, output.mapSize.height, now));
      return;
  }
}

}  // namespace tessik

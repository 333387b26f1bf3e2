#pragma once
// The reports of tessik-cli in the form its command line chose: the text
// report as the window program saves it, or the same rows in the same order
// as CSV or JSON, or the detail list's rows drawn as the space map (SVG).
// The form is chosen here, where the rows are written, so every form shows
// what the text shows.

#include <optional>
#include <string>
#include <vector>

#include "cli/command_context.h"
#include "cli/output_form.h"
#include "model/compaction_date_commands.h"
#include "model/detail_list.h"
#include "reports/compaction_reports.h"

namespace tessik {

// The room list of the forum shown, in its display order.
void EmitRoomList(const CommandContext& context, const RoomListReportInput& input, const OutputForm& output);

// The rooms of every checked forum, as read for the report.
void EmitCheckedForums(const CommandContext& context, const CheckedForumsReport& report, const OutputForm& output);

// The detail list as its window shows it once the user has picked the key
// (file, if none) and then the direction.
void OrderAsShown(DetailList& list, std::optional<DetailOrderKey> key, SortDirection direction);

// The detail list in its current order; `forums` are the relative folders
// (CP932) it covers.
void EmitDetailList(const CommandContext& context, const DetailList& list, const std::vector<std::string>& forums,
                    const OutputForm& output);

}  // namespace tessik

#include "exports/room_exports.h"

#include "exports/log_table.h"

namespace tessik {
namespace {

LogTable RoomListTable(std::string_view currentForum, const std::vector<RoomLogEntry>& rows,
                       const DateTime& generated) {
  LogTable table;
  table.generated = generated;
  table.forums.emplace_back(currentForum);
  for (const auto& row : rows)
    table.logs.push_back({std::string(currentForum), row.FileName, row.RoomName, row.LastCompaction, row.Modified,
                          row.Size, std::nullopt});
  return table;
}

LogTable CheckedForumsTable(const CheckedForumsReport& report) {
  LogTable table;
  table.generated = report.generated;
  for (const auto& forum : report.forums) {
    table.forums.push_back(forum.relativeFolder);
    for (const auto& log : forum.logs)
      table.logs.push_back({forum.relativeFolder, log.ShownFileName(), log.RoomName(), log.LastCompaction(),
                            log.modified, log.size, std::nullopt});
  }
  return table;
}

}  // namespace

std::string RoomListCsv(std::string_view currentForum, const std::vector<RoomLogEntry>& rows) {
  return LogTableCsv(RoomListTable(currentForum, rows, {}));
}

std::string RoomListJson(std::string_view currentForum, const std::vector<RoomLogEntry>& rows,
                         const DateTime& generated) {
  return LogTableJson(RoomListTable(currentForum, rows, generated));
}

std::string CheckedForumsCsv(const CheckedForumsReport& report) { return LogTableCsv(CheckedForumsTable(report)); }

std::string CheckedForumsJson(const CheckedForumsReport& report) { return LogTableJson(CheckedForumsTable(report)); }

}  // namespace tessik

#include "exports/detail_exports.h"

#include "exports/log_table.h"

namespace tessik {
namespace {

ExportedLog DetailLog(const DetailRow& row) {
  ExportedFigures figures{row.RetainedBytes, row.GainBytes(), row.GainClusters(), row.EffectiveClusterSize(),
                          row.Irregular};
  return {row.Forum, row.FileName(), row.RoomName, row.LastCompaction, row.Updated, row.FileSize, figures};
}

LogTable DetailTable(const std::vector<std::string>& forums, const std::vector<DetailRow>& rows,
                     const DateTime& generated) {
  LogTable table;
  table.withFigures = true;
  table.generated = generated;
  table.forums = forums;
  table.logs.reserve(rows.size());
  for (const auto& row : rows) table.logs.push_back(DetailLog(row));
  return table;
}

}  // namespace

std::string DetailCsv(const std::vector<DetailRow>& rows) { return LogTableCsv(DetailTable({}, rows, {})); }

std::string DetailJson(const std::vector<std::string>& forums, const std::vector<DetailRow>& rows,
                       const DateTime& generated) {
  return LogTableJson(DetailTable(forums, rows, generated));
}

}  // namespace tessik

#include "reports/detail_list_report.h"

#include "reports/detail_sort.h"
#include "reports/report_headings.h"
#include "text/format.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

std::string_view WithoutPatioPrefix(std::string_view label) {
  if (label.size() >= 6 && EqualsNoCase(label.substr(0, 6), "PATIO\\")) label.remove_prefix(6);
  return label;
}

}  // namespace

std::vector<std::string> DetailListReportLines(const std::string& caption, const DateTime& now, DetailOrderKey sortKey,
                                               const std::vector<DetailRow>& rows) {
  std::vector<std::string> lines;
  lines.reserve(rows.size() + 2);
  lines.push_back(caption + " -" + FormatYyMmDdDashHhNn(now) + "- :" + DetailSortKeyName(sortKey));
  lines.push_back(DetailHeadingLine());
  for (const auto& row : rows) {
    std::string label(WithoutPatioPrefix(row.FileLabel));
    lines.push_back(Format("%-21s %-41.41s %-8s %-s %8lld%6s", label.c_str(), row.RoomName.c_str(),
                           row.LastCompaction.c_str(), row.UpdateStamp().c_str(), static_cast<long long>(row.FileSize),
                           row.Gain().c_str()));
  }
  return lines;
}

}  // namespace tessik

#pragma once
// The detail list report: the caption line, the heading, one line per row.

#include <string>
#include <vector>

#include "platform/date_time.h"
#include "reports/detail_row.h"
#include "reports/detail_sort.h"

namespace tessik {

// Lines (CP932) for rows in their display order; `sortKey` names the order
// on the first line, stamped with `now`.
std::vector<std::string> DetailListReportLines(const std::string& caption, const DateTime& now, DetailOrderKey sortKey,
                                               const std::vector<DetailRow>& rows);

}  // namespace tessik

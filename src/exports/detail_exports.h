#pragma once
// The detail lists as CSV and JSON: one record per row, in the order given
// (the order of the text report), with the figures behind the columns as
// whole numbers of bytes.

#include <string>
#include <vector>

#include "platform/date_time.h"
#include "reports/detail_row.h"

namespace tessik {

std::string DetailCsv(const std::vector<DetailRow>& rows);

// `forums`: the relative folders the collection covered (CP932).
std::string DetailJson(const std::vector<std::string>& forums, const std::vector<DetailRow>& rows,
                       const DateTime& generated);

}  // namespace tessik

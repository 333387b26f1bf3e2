#pragma once
// The detail report of one analysed log, as the detail window shows it: time
// stamp, size, line and article counts, number and date ranges, the last
// compaction and what a compaction would free.

#include <string>
#include <string_view>
#include <vector>

#include "roomlogs/log_analysis.h"

namespace tessik {

// The report's lines (CP932). lastCompaction is the room list's "yy/mm/dd" or "(不明)".
std::vector<std::string> DetailReportLines(const LogAnalysis& analysis, std::string_view lastCompaction);

}  // namespace tessik

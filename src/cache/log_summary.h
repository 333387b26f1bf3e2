#pragma once
// What the detail rows, the reports and the detail window need of one log's
// analysis: every figure of the scan but the article records, and the log's
// room header once it has been read.

#include <optional>
#include <string>

#include "roomlogs/log_analysis.h"

namespace tessik {

struct LogSummary {
  LogAnalysis scan;  // the scan's fields; no article records
  // The first room header line as FindRoomHeader finds it (empty for none);
  // nothing while it has not been read.
  std::optional<std::string> roomHeader;
};

}  // namespace tessik

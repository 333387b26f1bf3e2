#pragma once
// A log folder of many small room logs in a few forums, each log different
// (some compacted, some with repeated articles, one without a room header),
// named by MES.LOG and ARLIST.DAT: enough logs that several threads finish
// them out of order.

#include <string>
#include <vector>

#include "hoststore/forum_entry.h"

namespace tessik::testing {

struct ManyLogs {
  std::string logFolder;           // native, ending "/"
  std::vector<ForumEntry> forums;  // all checked
  std::vector<std::string> paths;  // every log, in the order a collection walks them
};

// `forums` forums of `rooms` room logs and two archives each, plus a PATIO.
ManyLogs WriteManyLogs(const std::string& logFolder, int forums = 3, int rooms = 12);

}  // namespace tessik::testing

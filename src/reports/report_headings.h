#pragma once
// The fixed heading lines of the reports (CP932).

#include <string>

namespace tessik {

// The column heading of both compaction-date reports: 77 bytes.
const std::string& CompactionHeadingLine();

// The second line of the detail list report: 102 bytes.
const std::string& DetailHeadingLine();

}  // namespace tessik

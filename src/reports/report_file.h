#pragma once
// Saving a report: Shift-JIS lines, each ended by CR LF. The file is written
// beside its final name and renamed into place, so a failed save never leaves
// a half-written report over an older one.

#include <string>
#include <vector>

namespace tessik {

// Throws Error with the system's text and the path when the file cannot be
// created or written.
void WriteReportFile(const std::string& nativePath, const std::vector<std::string>& cp932Lines);

}  // namespace tessik

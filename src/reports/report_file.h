#pragma once
// Saving a report: Shift-JIS lines, each ended by CR LF. The chosen file is
// created, or emptied and written over, under its own name (a link is written
// through); lines written before a failure stay in it.

#include <string>
#include <vector>

namespace tessik {

// Throws Error with the system's text and the path when the file cannot be
// created or written.
void WriteReportFile(const std::string& nativePath, const std::vector<std::string>& cp932Lines);

// The same for bytes written as they are (an export in UTF-8, a picture).
void WriteFileBytes(const std::string& nativePath, const std::string& bytes);

}  // namespace tessik

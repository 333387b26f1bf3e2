#pragma once
// Saving a report: Shift-JIS lines, each ended by CR LF. The new report is
// written beside the chosen file and takes its place only when complete
// (platform/file_replace.h): a failure leaves the old report as it was and
// no partial file. A link is followed to the file it names.

#include <string>
#include <vector>

namespace tessik {

// Throws Error with the system's text and the path when the file cannot be
// created or written.
void WriteReportFile(const std::string& nativePath, const std::vector<std::string>& cp932Lines);

// The same for bytes written as they are (an export in UTF-8, a picture).
void WriteFileBytes(const std::string& nativePath, const std::string& bytes);

}  // namespace tessik

#pragma once
// The predicted gain of compacting a log, as the detail list shows it.

#include <cstdint>
#include <string>

namespace tessik {

// "0" when nothing would change; else k = (size - retained) / 1024 + 1 with
// "KB", marked "*" when the log would span a different number of whole
// clusters afterwards.
std::string FormatGain(int64_t fileSize, int64_t retainedBytes, int64_t clusterSize);

}  // namespace tessik

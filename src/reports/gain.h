#pragma once
// The predicted gain of compacting a log, as the detail list shows it.

#include <cstdint>
#include <string>

namespace tessik {

// The KB figure of the gain: 0 when nothing would change, else
// k = (size - retained) / 1024 + 1, the quotient truncated toward zero.
int64_t GainKilobytesOf(int64_t fileSize, int64_t retainedBytes);

// "0" when nothing would change; else k with "KB", marked "*" when the log
// would span a different number of whole clusters afterwards. A cluster size
// of 0 or less counts as 32768.
std::string FormatGain(int64_t fileSize, int64_t retainedBytes, int64_t clusterSize);

}  // namespace tessik

#pragma once
// The day a compaction date column stands for.

#include <string_view>

#include "platform/date_time.h"

namespace tessik {

// "yy/mm/dd" (century by the two-digit-year rule) as that day at 00:00; false
// for "(不明)" and for anything that is no calendar date.
bool CompactionDay(std::string_view shown, DateTime& day);

}  // namespace tessik

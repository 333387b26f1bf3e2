#pragma once
// The bytes a compaction keeps of a log whose articles were found in date
// order but for a few (an article fetched again, two fetched the other way
// round): found in a walk over the records as they were found, without
// putting them in order. An exact duplicate (number and date) of a record in
// date order lies among the records of its own date, all found one after the
// other; only the few records dated before one found earlier need a look of
// their own.

#include <cstdint>
#include <optional>
#include <vector>

#include "roomlogs/log_analysis.h"

namespace tessik {

// The records of a log, each part's in the order found, the parts in the
// log's order: the sum of the sizes of those a compaction keeps (the first
// found of each number and date), as KeptArticleBytes works it out. Nullopt
// when too many records lie out of date order for this to pay.
std::optional<int64_t> KeptArticleBytesByDate(const std::vector<std::vector<ArticleRecord>*>& parts);

}  // namespace tessik

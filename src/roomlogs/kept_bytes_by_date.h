#pragma once
// The bytes a compaction keeps of a log whose articles were found in date
// order but for a few (an article fetched again, two fetched the other way
// round): found in a walk over the records as they were found, without
// putting them in order. Among the records in date order (none found before
// them has a later date), those of one date come one after the other, and an
// exact duplicate (number and date) of one of them lies among them; only the
// few records dated before one found earlier need a look of their own.

#include <cstdint>
#include <optional>
#include <vector>

#include "roomlogs/log_analysis.h"

namespace tessik {

// The records of a log, each part's in the order found, the parts in the
// log's order: the sum of the sizes of those a compaction keeps (the first
// found of each number and date), as KeptArticleBytes works it out. Nullopt
// when this would not pay or cannot tell: more than an eighth of the records
// out of date order, one of them dated before the last 1,024 records in date
// order, more than 1,024 of one date, or too many looks back in all.
std::optional<int64_t> KeptArticleBytesByDate(const std::vector<std::vector<ArticleRecord>*>& parts);

}  // namespace tessik

#pragma once
// The order of a log's article records: by number and, among equal numbers, by
// date, equal ones in the order in which they were found. Of exact duplicates
// (number and date) the first one found is the one a compaction keeps.

#include <cstdint>
#include <vector>

#include "roomlogs/log_analysis.h"

namespace tessik {

// Sorts the records of one reading of a log, found in this order.
void SortByNumberThenDate(std::vector<ArticleRecord>& records);

// The records of a log read in parts, each part's in the order found, the
// parts in the log's order: the sum of the sizes of those a compaction keeps,
// worked out on up to one thread per core when they are many, with one table
// of counters per thread however many the parts. When `kept` is given it
// receives those records in order; it may be one of the parts.
int64_t KeptArticleBytes(const std::vector<std::vector<ArticleRecord>*>& parts, std::vector<ArticleRecord>* kept);

}  // namespace tessik

#include "roomlogs/article_order.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <numeric>
#include <span>
#include <thread>
#include <utility>

#include "platform/huge_pages.h"
#include "platform/work_in_order.h"

namespace tessik {
namespace {

constexpr size_t kNumbers = 100000;  // five digits at the most

// A record counted into place for the parts' join: its date, and where it
// lies among its part's records. Half a record: the block of them is new
// memory, which costs as much to fill the first time as to copy into.
struct Placed {
  ArticleTime Date;
  uint32_t index;
};

// Equal numbers are few (numbers wrap after 99999) and mostly found in date
// order already; a long run, which only a damaged log has, gets a real sort.
template <typename Entry>
void SortRunByDate(Entry* first, Entry* last) {
  constexpr ptrdiff_t kShortRun = 32;
  auto earlier = [](const Entry& x, const Entry& y) { return x.Date < y.Date; };
  if (last - first > kShortRun) return std::stable_sort(first, last, earlier);
  for (Entry* p = first + 1; p < last; ++p) {
    const Entry entry = *p;
    Entry* q = p;
    for (; q > first && earlier(entry, q[-1]); --q) *q = q[-1];
    *q = entry;
  }
}

// work(0) on this thread and work(1) to work(count - 1) each on one of its
// own, all ended on return. The work must not throw: it only reads and
// writes memory taken before.
void OnThreads(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::jthread> threads;
  for (size_t i = 1; i < count; ++i) threads.emplace_back(work, i);
  work(0);
}

bool ByNumberThenDate(const ArticleRecord& x, const ArticleRecord& y) {
  return x.Number != y.Number ? x.Number < y.Number : x.Date < y.Date;
}

// Counts the records of `spans`, one after the other, into place by number
// in `out` from out[base] on, as entries made by entry(record, its index
// among them), each number's run in the order found, then ordered by date.
// runEnd (kNumbers + 1 counters, all 0) ends up holding where each number's
// run ends in `out`.
template <typename Entry, typename MakeEntry>
void CountIntoPlace(const std::vector<std::span<const ArticleRecord>>& spans, Entry* out, size_t base,
                    std::vector<size_t>& runEnd, MakeEntry entry) {
  for (const auto& span : spans)
    for (const ArticleRecord& r : span) ++runEnd[r.Number + 1];
  runEnd[0] = base;
  for (size_t n = 1; n <= kNumbers; ++n) runEnd[n] += runEnd[n - 1];
  ptrdiff_t index = 0;
  for (const auto& span : spans)
    for (const ArticleRecord& r : span) out[runEnd[r.Number]++] = entry(r, index++);
  for (size_t n = 0, start = base; n < kNumbers; start = runEnd[n++])
    if (runEnd[n] - start > 1) SortRunByDate(out + start, out + runEnd[n]);
}

// Below this many records, sorting them costs less than a hundred thousand
// counters.
constexpr size_t kCountedFrom = size_t{1} << 14;

// Of each run of equal numbers and dates, the first.
template <typename OnKept>
void ForEachFirstOfEqual(const std::vector<ArticleRecord>& sorted, OnKept&& onKept) {
  for (size_t i = 0; i < sorted.size(); ++i)
    if (i == 0 || sorted[i].Number != sorted[i - 1].Number || sorted[i].Date != sorted[i - 1].Date) onKept(sorted[i]);
}

}  // namespace

// A long log's records are counted into place, from a copy of them; a short
// log's few are sorted as they are.
void SortByNumberThenDate(std::vector<ArticleRecord>& records) {
  if (records.size() < kCountedFrom) {
    std::stable_sort(records.begin(), records.end(), ByNumberThenDate);
    return;
  }
  const HugePageBuffer copy(records.size() * sizeof(ArticleRecord));
  auto* found = static_cast<ArticleRecord*>(copy.data());
  std::copy(records.begin(), records.end(), found);
  std::vector<size_t> runEnd(kNumbers + 1, 0);
  CountIntoPlace({{found, records.size()}}, records.data(), 0, runEnd,
                 [](const ArticleRecord& record, ptrdiff_t) { return record; });
}

// The parts go in a few groups of neighbouring parts, one group for each
// core at the most: each group's records are counted into place by number,
// each group on its own thread (with its own table of counters) and into its
// own stretch of one block, and each number's run there ordered by date;
// then each thread takes a range of numbers and, for each, merges the
// groups' runs by date, an earlier part's before a later part's among equal
// dates, summing the sizes of the first of equal ones. A few records are put
// one part after the other and sorted on this thread, which keeps a part's
// before a later part's among equal numbers and dates.
int64_t KeptArticleBytes(const std::vector<std::vector<ArticleRecord>*>& parts, std::vector<ArticleRecord>* kept) {
  const size_t partCount = parts.size();
  std::vector<size_t> partStart(partCount + 1, 0);
  for (size_t p = 0; p < partCount; ++p) partStart[p + 1] = partStart[p] + parts[p]->size();
  const size_t groupCount = std::max<size_t>(std::min<size_t>(partCount, DefaultJobs()), 1);
  std::vector<size_t> groupFirst(groupCount + 1);  // group g holds parts [groupFirst[g], groupFirst[g + 1])
  for (size_t g = 0; g <= groupCount; ++g) groupFirst[g] = partCount * g / groupCount;
  auto groupStart = [&](size_t g) { return partStart[groupFirst[g]]; };
  bool indexable = true;
  for (size_t g = 0; g < groupCount; ++g) indexable = indexable && groupStart(g + 1) - groupStart(g) <= UINT32_MAX;
  if (partStart[partCount] < kCountedFrom || !indexable) {
    std::vector<ArticleRecord> all;
    all.reserve(partStart[partCount]);
    for (const auto* part : parts) all.insert(all.end(), part->begin(), part->end());
    SortByNumberThenDate(all);
    int64_t sum = 0;
    if (kept != nullptr) kept->clear();
    ForEachFirstOfEqual(all, [&](const ArticleRecord& record) {
      sum += record.Size;
      if (kept != nullptr) kept->push_back(record);
    });
    return sum;
  }
  const HugePageBuffer block(partStart[partCount] * sizeof(Placed));
  auto* byNumber = static_cast<Placed*>(block.data());

  // runEnd[g][n]: where group g's records of number n end in the block.
  std::vector<std::vector<size_t>> runEnd(groupCount, std::vector<size_t>(kNumbers + 1, 0));
  auto runStart = [&](size_t g, size_t number) { return number > 0 ? runEnd[g][number - 1] : groupStart(g); };
  OnThreads(groupCount, [&](size_t g) {
    std::vector<std::span<const ArticleRecord>> spans;
    for (size_t p = groupFirst[g]; p < groupFirst[g + 1]; ++p) spans.emplace_back(*parts[p]);
    CountIntoPlace(spans, byNumber, groupStart(g), runEnd[g], [](const ArticleRecord& record, ptrdiff_t index) {
      return Placed{record.Date, static_cast<uint32_t>(index)};
    });
  });
  // The record of a group at its index among the group's records.
  auto recordOf = [&](size_t g, uint32_t index) -> const ArticleRecord& {
    size_t p = groupFirst[g];
    size_t at = index;
    while (at >= parts[p]->size()) at -= parts[p++]->size();
    return (*parts[p])[at];
  };

  // Each record a compaction keeps among those of numbers [first, end), in order.
  auto forEachKept = [&](size_t firstNumber, size_t endNumber, auto&& onKept) {
    std::vector<size_t> head(groupCount);
    for (size_t number = firstNumber; number < endNumber; ++number) {
      for (size_t g = 0; g < groupCount; ++g) head[g] = runStart(g, number);
      const ArticleRecord* last = nullptr;
      for (;;) {
        size_t earliest = groupCount;
        for (size_t g = 0; g < groupCount; ++g)
          if (head[g] < runEnd[g][number] &&
              (earliest == groupCount || byNumber[head[g]].Date < byNumber[head[earliest]].Date))
            earliest = g;
        if (earliest == groupCount) break;
        const ArticleRecord& record = recordOf(earliest, byNumber[head[earliest]++].index);
        if (last == nullptr || record.Date != last->Date) onKept(record);
        last = &record;
      }
    }
  };
  std::vector<int64_t> sums(groupCount, 0);
  OnThreads(groupCount, [&](size_t t) {
    int64_t sum = 0;
    forEachKept(kNumbers * t / groupCount, kNumbers * (t + 1) / groupCount,
                [&sum](const ArticleRecord& record) { sum += record.Size; });
    sums[t] = sum;
  });
  if (kept != nullptr) {  // gathered apart: `kept` may be a part, whose records are read until the end
    std::vector<ArticleRecord> records;
    forEachKept(0, kNumbers, [&records](const ArticleRecord& record) { records.push_back(record); });
    *kept = std::move(records);
  }
  return std::accumulate(sums.begin(), sums.end(), int64_t{0});
}

}  // namespace tessik

#include "roomlogs/article_order.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <numeric>
#include <thread>
#include <utility>

#include "platform/huge_pages.h"

namespace tessik {
namespace {

constexpr size_t kNumbers = 100000;  // five digits at the most

// Equal numbers are few (numbers wrap after 99999) and mostly found in date
// order already; a long run, which only a damaged log has, gets a real sort.
void SortRunByDate(ArticleRecord* first, ArticleRecord* last) {
  constexpr ptrdiff_t kShortRun = 32;
  auto earlier = [](const ArticleRecord& x, const ArticleRecord& y) { return x.Date < y.Date; };
  if (last - first > kShortRun) return std::stable_sort(first, last, earlier);
  for (ArticleRecord* p = first + 1; p < last; ++p) {
    const ArticleRecord record = *p;
    ArticleRecord* q = p;
    for (; q > first && earlier(record, q[-1]); --q) *q = q[-1];
    *q = record;
  }
}

// work(0) on this thread and work(1) to work(count - 1) each on one of its
// own, all ended on return. The work must not throw.
void OnThreads(size_t count, const std::function<void(size_t)>& work) {
  std::vector<std::jthread> threads;
  for (size_t i = 1; i < count; ++i) threads.emplace_back(work, i);
  work(0);
}

bool IsDuplicate(const ArticleRecord* record, const ArticleRecord* runStart) {
  return record > runStart && record->Date == record[-1].Date;
}

bool ByNumberThenDate(const ArticleRecord& x, const ArticleRecord& y) {
  return x.Number != y.Number ? x.Number < y.Number : x.Date < y.Date;
}

}  // namespace

// A long log's records are counted into place, from a copy of them; a short
// log's few are sorted as they are, which costs less than a hundred thousand
// counters.
void SortByNumberThenDate(std::vector<ArticleRecord>& records) {
  constexpr size_t kCountedFrom = size_t{1} << 14;
  if (records.size() < kCountedFrom) {
    std::stable_sort(records.begin(), records.end(), ByNumberThenDate);
    return;
  }
  std::vector<size_t> next(kNumbers + 1, 0);
  for (const ArticleRecord& record : records) ++next[record.Number + 1];
  for (size_t i = 1; i < next.size(); ++i) next[i] += next[i - 1];
  {
    const HugePageBuffer copy(records.size() * sizeof(ArticleRecord));
    auto* found = static_cast<ArticleRecord*>(copy.data());
    std::copy(records.begin(), records.end(), found);
    for (size_t i = 0; i < records.size(); ++i) records[next[found[i].Number]++] = found[i];
  }

  // next[i] is now where the run of number i ends.
  size_t runStart = 0;
  for (size_t runEnd : next) {
    if (runEnd - runStart > 1) SortRunByDate(records.data() + runStart, records.data() + runEnd);
    runStart = runEnd;
  }
}

// Each part's records are counted into place by number, each part on its
// own thread and into its own stretch of one block; then each thread takes a
// range of numbers, gathers the records of each number from every part, in
// the parts' order, orders them by date and sums the sizes of the first of
// equal ones.
int64_t KeptArticleBytes(const std::vector<std::vector<ArticleRecord>*>& parts, std::vector<ArticleRecord>* kept) {
  const size_t partCount = parts.size();
  std::vector<size_t> partStart(partCount + 1, 0);
  for (size_t p = 0; p < partCount; ++p) partStart[p + 1] = partStart[p] + parts[p]->size();
  const HugePageBuffer block(partStart[partCount] * sizeof(ArticleRecord));
  auto* byNumber = static_cast<ArticleRecord*>(block.data());

  // runEnd[p][n]: where part p's records of number n end in the block.
  std::vector<std::vector<size_t>> runEnd(partCount, std::vector<size_t>(kNumbers + 1, 0));
  OnThreads(partCount, [&](size_t p) {
    std::vector<size_t>& next = runEnd[p];
    for (const ArticleRecord& record : *parts[p]) ++next[record.Number + 1];
    next[0] = partStart[p];
    for (size_t n = 1; n <= kNumbers; ++n) next[n] += next[n - 1];
    for (const ArticleRecord& record : *parts[p]) byNumber[next[record.Number]++] = record;
  });

  // The records of one number from every part, in the order found, by date.
  auto gather = [&](size_t number, std::vector<ArticleRecord>& run) {
    run.clear();
    for (size_t p = 0; p < partCount; ++p) {
      const size_t start = number > 0 ? runEnd[p][number - 1] : partStart[p];
      run.insert(run.end(), byNumber + start, byNumber + runEnd[p][number]);
    }
    if (run.size() > 1) SortRunByDate(run.data(), run.data() + run.size());
  };
  std::vector<int64_t> sums(partCount, 0);
  OnThreads(partCount, [&](size_t t) {
    std::vector<ArticleRecord> run;
    int64_t sum = 0;
    for (size_t number = kNumbers * t / partCount; number < kNumbers * (t + 1) / partCount; ++number) {
      gather(number, run);
      for (const ArticleRecord* r = run.data(); r < run.data() + run.size(); ++r)
        if (!IsDuplicate(r, run.data())) sum += r->Size;
    }
    sums[t] = sum;
  });

  if (kept != nullptr) {
    kept->clear();
    std::vector<ArticleRecord> run;
    for (size_t number = 0; number < kNumbers; ++number) {
      gather(number, run);
      for (const ArticleRecord* r = run.data(); r < run.data() + run.size(); ++r)
        if (!IsDuplicate(r, run.data())) kept->push_back(*r);
    }
  }
  return std::accumulate(sums.begin(), sums.end(), int64_t{0});
}

}  // namespace tessik

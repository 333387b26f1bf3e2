#include "roomlogs/kept_bytes_by_date.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "fixtures/calendar.h"
#include "platform/cancellation.h"
#include "platform/errors.h"
#include "roomlogs/article_order.h"

namespace tessik {
namespace {

using fixtures::AddMinutes;
using Parts = std::vector<std::vector<ArticleRecord>>;

// The walk as the scan of a log read in these parts has it: each part walked
// by itself, the walks joined in the log's order. A record's place in the log
// stands for where its article starts, and the log read again between two
// places gives the records found there (counted in `readings`); without
// `readAgain`, it cannot be.
std::optional<int64_t> SummedByDate(const std::vector<std::vector<ArticleRecord>*>& parts, bool readAgain = true,
                                    int* readings = nullptr) {
  std::vector<ArticleRecord> log;
  std::vector<KeptBytesByDate> walks;
  for (size_t p = 0; p < parts.size(); ++p) {
    walks.emplace_back(p > 0);
    for (const ArticleRecord& record : *parts[p]) {
      walks.back().Add(record, static_cast<int64_t>(log.size()));
      log.push_back(record);
    }
  }
  for (size_t p = 1; p < walks.size(); ++p) walks.front().Append(walks[p]);
  if (!readAgain) return walks.front().Sum({});
  return walks.front().Sum([&](int64_t from, int64_t to) {
    if (readings != nullptr) ++*readings;
    return std::vector<ArticleRecord>(log.begin() + from, log.begin() + to);
  });
}

// The sum with every record put in order (as when the records are kept).
int64_t KeptInOrder(const std::vector<std::vector<ArticleRecord>*>& parts) {
  std::vector<ArticleRecord> ordered;
  return KeptArticleBytes(parts, &ordered);
}

std::vector<std::vector<ArticleRecord>*> Pointers(Parts& parts) {
  std::vector<std::vector<ArticleRecord>*> pointers;
  for (auto& part : parts) pointers.push_back(&part);
  return pointers;
}

// Records cut into up to four parts at random places, some of them empty.
Parts CutAnywhere(std::mt19937& random, const std::vector<ArticleRecord>& found) {
  Parts parts(1 + random() % 4);
  for (size_t p = 0, from = 0; p < parts.size(); ++p) {
    const size_t to = p + 1 == parts.size() ? found.size() : from + random() % (found.size() - from + 1);
    parts[p].assign(found.begin() + static_cast<ptrdiff_t>(from), found.begin() + static_cast<ptrdiff_t>(to));
    from = to;
  }
  return parts;
}

// Records as a log that is fetched again and again finds them: numbers
// rising and wrapping after `numbers`, a minute or none between articles,
// and now and then a recent article once more or two the other way round;
// cut into up to four parts at random places, some of them empty.
Parts FetchedRecords(std::mt19937& random, size_t count, int numbers) {
  std::vector<ArticleRecord> found;
  DateTime posted = MakeDateTime(1999, 12, 31, 23, 50);
  int number = 0;
  auto next = [&] {
    number = number % numbers + 1;
    posted = AddMinutes(posted, static_cast<int>(random() % 2));
    return ArticleRecord{number, ArticleTime(posted), static_cast<int64_t>(70 + random() % 500)};
  };
  while (found.size() < count) {
    if (random() % 10 == 0 && !found.empty()) {
      ArticleRecord again = found[found.size() - 1 - random() % std::min<size_t>(found.size(), 40)];
      if (random() % 2) again.Size += 1;  // fetched again, a byte longer
      found.push_back(again);
    } else if (random() % 20 == 0) {
      const ArticleRecord first = next();
      found.push_back(next());
      found.push_back(first);
    } else {
      found.push_back(next());
    }
  }
  return CutAnywhere(random, found);
}

// The same sum as putting every record in order, for logs of few and many
// articles, with numbers that wrap often or seldom.
TEST(KeptBytesByDate, AgreesWithTheRecordsPutInOrder) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    const size_t count = round % 50 == 49 ? 40000 : random() % 300;
    Parts parts = FetchedRecords(random, count, round % 2 ? 30 : 99999);
    const auto kept = SummedByDate(Pointers(parts));
    ASSERT_TRUE(kept.has_value()) << round;
    EXPECT_EQ(*kept, KeptInOrder(Pointers(parts))) << round;
  }
}

// The first found of equal records counts, late or not; a late record of a
// date and number that no record in date order has counts once.
TEST(KeptBytesByDate, CountsTheFirstFoundOfEqualRecords) {
  const ArticleTime t1(MakeDateTime(2001, 1, 1, 10, 0)), t2(MakeDateTime(2001, 1, 1, 10, 1)),
      t3(MakeDateTime(2001, 1, 1, 10, 2));
  Parts parts = {{{5, t1, 100}, {6, t1, 200}, {5, t1, 101}, {7, t2, 300}},
                 {{6, t1, 201}, {8, t1, 400}, {8, t1, 401}, {9, t3, 500}, {5, t2, 600}}};
  EXPECT_EQ(SummedByDate(Pointers(parts)), 100 + 200 + 300 + 400 + 500 + 600);
  EXPECT_EQ(KeptInOrder(Pointers(parts)), 100 + 200 + 300 + 400 + 500 + 600);
  // Late records of one date: each number counts once.
  Parts late = {{{5, t3, 10}, {6, t1, 20}, {7, t1, 30}, {6, t1, 21}}};
  EXPECT_EQ(SummedByDate(Pointers(late)), 10 + 20 + 30);
}

// A late record is looked for among the last 1,024 records in date order,
// found at the oldest of them; beyond it, in the log read again where its
// date lies, once for late records that lie in one stretch.
TEST(KeptBytesByDate, LooksBackOverTheLastRecordsInDateOrderAndFurther) {
  auto minute = [](int i) { return ArticleTime(AddMinutes(MakeDateTime(2001, 1, 1), i)); };
  for (int recordsAfter : {1023, 1024}) {
    std::vector<ArticleRecord> records;
    for (int i = 0; i <= recordsAfter; ++i) records.push_back({i % 500, minute(i), 100});
    records.push_back(records.front());
    int readings = 0;
    EXPECT_EQ(SummedByDate({&records}, true, &readings), (recordsAfter + 1) * 100);
    EXPECT_EQ(readings, recordsAfter == 1023 ? 0 : 1);
    EXPECT_EQ(SummedByDate({&records}, false).has_value(), recordsAfter == 1023);
  }

  // Fetched again long after: fifty articles, one of them a byte longer, and
  // one that was never fetched before.
  std::vector<ArticleRecord> records;
  for (int i = 0; i < 20000; ++i) records.push_back({i % 1000, minute(i), 100});
  for (int i = 5000; i < 5050; ++i) records.push_back(records[static_cast<size_t>(i)]);
  records[20010].Size += 1;
  records.push_back({4000, minute(5010), 7});
  for (int i = 20000; i < 21000; ++i) records.push_back({i % 1000, minute(i), 100});
  for (size_t cut : {size_t{0}, size_t{12000}, size_t{20020}}) {
    std::vector<ArticleRecord> first(records.begin(), records.begin() + static_cast<ptrdiff_t>(cut));
    std::vector<ArticleRecord> second(records.begin() + static_cast<ptrdiff_t>(cut), records.end());
    int readings = 0;
    EXPECT_EQ(SummedByDate({&first, &second}, true, &readings), 21000 * 100 + 7) << cut;
    EXPECT_LE(readings, 2) << cut;
    EXPECT_EQ(KeptInOrder({&first, &second}), 21000 * 100 + 7) << cut;
  }

  // The log changed since, or cannot be read now: the sum cannot tell. A stop
  // goes on through.
  KeptBytesByDate walk;
  for (size_t i = 0; i < records.size(); ++i) walk.Add(records[i], static_cast<int64_t>(i));
  using Found = std::vector<ArticleRecord>;
  EXPECT_FALSE(walk.Sum([](int64_t, int64_t) { return Found{}; }).has_value());
  EXPECT_FALSE(
      walk.Sum([&](int64_t from, int64_t to) { return Found(records.begin() + from + 1, records.begin() + to); })
          .has_value());
  EXPECT_FALSE(walk.Sum([](int64_t, int64_t) -> Found { throw Error("gone"); }).has_value());
  EXPECT_THROW(walk.Sum([](int64_t, int64_t) -> Found { throw Cancelled(); }), Cancelled);
  EXPECT_EQ(walk.Sum([&](int64_t from, int64_t to) { return Found(records.begin() + from, records.begin() + to); }),
            21000 * 100 + 7);
}

// Runs of records in date order, a new run now and then starting anywhere,
// numbers from a few, and copies of records found before, recent ones or any;
// how often each comes differs from log to log. Cut into up to four parts.
Parts DisorderedRecords(std::mt19937& random, size_t count) {
  const unsigned newRunEvery = std::array{0u, 5000u, 50u}[random() % 3];
  const unsigned copyEvery = std::array{0u, 200u, 20u}[random() % 3];
  const size_t copiedFrom = std::array{size_t{40}, size_t{3000}, SIZE_MAX}[random() % 3];
  std::vector<ArticleRecord> found;
  DateTime posted = MakeDateTime(2001, 1, 1);
  while (found.size() < count) {
    if (newRunEvery && random() % newRunEvery == 0)
      posted = AddMinutes(MakeDateTime(2001, 1, 1), static_cast<int>(random() % 20000));
    if (copyEvery && random() % copyEvery == 0 && !found.empty()) {
      found.push_back(found[found.size() - 1 - random() % std::min(found.size(), copiedFrom)]);
      continue;
    }
    posted = AddMinutes(posted, static_cast<int>(random() % 3));
    found.push_back({static_cast<int32_t>(random() % 60), ArticleTime(posted), static_cast<int64_t>(random() % 9)});
  }
  return CutAnywhere(random, found);
}

// Whatever the records and wherever the parts are cut, the walk gives the sum
// of the records put in order, or gives up; never another sum.
TEST(KeptBytesByDate, GivesTheSumOrNone) {
  std::mt19937 random(5);
  int told = 0;
  for (int round = 0; round < 400; ++round) {
    Parts parts = DisorderedRecords(random, random() % 12000);
    const auto kept = SummedByDate(Pointers(parts));
    if (kept) {
      EXPECT_EQ(*kept, KeptInOrder(Pointers(parts))) << round;
      ++told;
    }
  }
  EXPECT_GT(told, 100);
}

// A later part's walk goes on by itself once its first records show where it
// stands: also when the part begins with copies of the records at the end of
// the part before it (fetched again), as long as they are a few.
TEST(KeptBytesByDate, JoinsPartsThatBeginWithLateRecords) {
  auto minute = [](int i) { return ArticleTime(AddMinutes(MakeDateTime(2001, 1, 1), i)); };
  for (int copies : {0, 1, 100}) {
    std::vector<ArticleRecord> first, second;
    for (int i = 0; i < 5000; ++i) first.push_back({i % 1000, minute(i), 10});
    for (int i = 0; i < copies; ++i) second.push_back(first[first.size() - 1 - copies + i]);
    for (int i = 5000; i < 10000; ++i) second.push_back({i % 1000, minute(i), 10});
    std::vector<std::vector<ArticleRecord>*> parts = {&first, &second};
    EXPECT_EQ(SummedByDate(parts), 10000 * 10) << copies;
    EXPECT_EQ(KeptInOrder(parts), 10000 * 10);
  }

  // More late records first than are held: what the part's walk held after
  // them is not what the log's walk holds, which alone finds the last copy a
  // duplicate.
  std::vector<ArticleRecord> first, second;
  for (int i = 0; i < 20000; ++i) first.push_back({i % 1000, minute(i), 10});
  for (int i = 0; i < 1100; ++i) second.push_back({2000 + i, minute(19998), 1});
  for (int i = 20000; i < 21000; ++i) second.push_back({i % 1000, minute(i), 10});
  second.push_back(first.back());
  for (int i = 21000; i < 22000; ++i) second.push_back({i % 1000, minute(i), 10});
  std::vector<std::vector<ArticleRecord>*> parts = {&first, &second};
  EXPECT_EQ(KeptInOrder(parts), 22000 * 10 + 1100);
  EXPECT_FALSE(SummedByDate(parts).has_value());
}

// A log put in order by number after its numbers started again has its older
// articles last: dated before its first record, they are no duplicates of
// records in date order, only of each other. Whole or in parts; a part that
// begins with more of them than are held cannot be joined.
TEST(KeptBytesByDate, CountsOlderArticlesLastInALogPutInOrderByNumber) {
  auto minute = [](int i) { return ArticleTime(AddMinutes(MakeDateTime(2001, 1, 1), i)); };
  std::vector<ArticleRecord> found;
  for (int i = 0; i < 6000; ++i) found.push_back({i + 1, minute(i), 10});
  for (int i = 0; i < 2500; ++i) found.push_back({96000 + i, minute(i - 5000), 20});
  found.push_back({96007, minute(7 - 5000), 21});  // fetched again, a byte longer
  found.push_back({99000, minute(-1), 30});
  const int64_t kept = 6000 * 10 + 2500 * 20 + 30;
  for (size_t cut : {size_t{0}, size_t{3000}, size_t{6000}, size_t{7000}, found.size()}) {
    std::vector<ArticleRecord> first(found.begin(), found.begin() + static_cast<ptrdiff_t>(cut));
    std::vector<ArticleRecord> second(found.begin() + static_cast<ptrdiff_t>(cut), found.end());
    std::vector<std::vector<ArticleRecord>*> parts = {&first, &second};
    EXPECT_EQ(KeptInOrder(parts), kept) << cut;
    // Cut at 6000, the second part begins with 2,500 older ones.
    if (cut == 6000) {
      EXPECT_FALSE(SummedByDate(parts).has_value());
    } else {
      EXPECT_EQ(SummedByDate(parts), kept) << cut;
    }
  }
  // A late record not dated before the first may be a duplicate of one in date
  // order further back than is held: found where the log is read again.
  found.push_back({1, minute(0), 11});
  EXPECT_EQ(SummedByDate({&found}), kept);
  EXPECT_FALSE(SummedByDate({&found}, false).has_value());
}

TEST(KeptBytesByDate, GivesUpWhenManyRecordsAreOutOfDateOrder) {
  std::vector<ArticleRecord> backwards;
  for (int i = 0; i < 1000; ++i)
    backwards.push_back({i, ArticleTime(AddMinutes(MakeDateTime(2001, 1, 1), 1000 - i)), 100});
  EXPECT_FALSE(SummedByDate({&backwards}).has_value());
  // A thousand of one date: looking back over them all for each would cost a
  // million looks.
  std::vector<ArticleRecord> oneMinute;
  for (int i = 0; i < 1000; ++i) oneMinute.push_back({i, ArticleTime(MakeDateTime(2001, 1, 1)), 100});
  EXPECT_FALSE(SummedByDate({&oneMinute}).has_value());
  std::vector<ArticleRecord> none;
  EXPECT_EQ(SummedByDate({&none}), 0);
}

}  // namespace
}  // namespace tessik

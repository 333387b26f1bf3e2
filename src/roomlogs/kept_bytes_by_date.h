#pragma once
// The bytes a compaction keeps of a log whose articles were found in date
// order but for a few (an article fetched again, two fetched the other way
// round): summed in one walk over the records as they are found, without
// putting them in order. Among the records in date order (none found before
// them has a later date), those of one date come one after the other, and an
// exact duplicate (number and date) of one of them lies among them; only the
// few records dated before one found earlier need a look of their own.
//
// The scan of a log walks its records as it finds them; a log read in parts
// walks each part on the part's own thread, and the walks are joined in the
// log's order. A record fetched again long after the first one lies further
// back than the walk holds: the log is read again there, between two of the
// records in date order that the walk marks as it goes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "roomlogs/log_analysis.h"

namespace tessik {

class KeptBytesByDate {
 public:
  // The records of the articles whose header lines start in [from, to) of
  // the log, as found. Throws Error when the log cannot be read (the sum then
  // cannot tell), or what else stops the scan.
  using RecordsBetween = std::function<std::vector<ArticleRecord>(int64_t from, int64_t to)>;

  // The walk of a log from its first record, or (`laterPart`) of a part of
  // it whose records before are not known yet.
  explicit KeptBytesByDate(bool laterPart = false) : laterPart_(laterPart) {}

  // The next record as found; `at` is where its article's header line starts
  // in the log, or -1 when that is not known.
  void Add(const ArticleRecord& record, int64_t at) {
    if (gaveUp_) return;
    ++added_;
    steps_ += kStepsPerRecord;
    if (head_) {
      AddToHead(record, at);
      return;
    }
    const bool inDateOrder = !(record.Date < latest_);
    if (inDateOrder && record.Date != latest_) {
      // The first of its date.
      sum_ += record.Size;
      PutInDateOrder(record, at);
      return;
    }
    AddLooked(record, at, inDateOrder);
  }

  // True once the walk cannot tell the sum (see Sum); Add then does nothing.
  bool GaveUp() const { return gaveUp_; }

  // Goes on with the walk of the part of the log right after what this one
  // has walked, as if that part's records had been added here.
  void Append(const KeptBytesByDate& next);

  // The sum of the sizes of the records a compaction keeps (the first found
  // of each number and date), as putting them in order finds it; the records
  // further back than the walk holds come from `recordsBetween`. Nullopt
  // when the walk could not tell or it would not have paid: half the records
  // out of date order, more than 1,024 of one date, too many looks back in
  // all, or too many records or bytes to read again.
  std::optional<int64_t> Sum(const RecordsBetween& recordsBetween) const;

 private:
  static constexpr size_t kHeld = 1024;
  // Looks back allowed per record beyond the one each look takes, and to
  // begin with.
  static constexpr int64_t kStepsPerRecord = 4;
  static constexpr int64_t kFirstSteps = 4096;
  // A later part keeps its first records until this many of them have come
  // in date order (see AddToHead).
  static constexpr size_t kHeadInDateOrder = 2 * kHeld;
  // One record in date order in so many is marked.
  static constexpr size_t kMarkEvery = kHeld;
  // Late records looked for further back, and bytes read again for them.
  static constexpr size_t kMostLookedFurther = 4096;
  static constexpr int64_t kMostReadAgain = int64_t{32} << 20;

  struct Entry {
    ArticleTime date;
    int32_t number;
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  // A record in date order and where its article starts.
  struct Mark {
    ArticleTime date;
    int32_t number;
    int64_t at;
  };
  // A late record (its place in late_) that may be a duplicate of a record
  // further back than the walk holds, and where its article starts.
  struct FurtherBack {
    size_t late;
    int64_t at;
  };

  void Put(const ArticleRecord& record) {
    if (put_ == 0) firstDate_ = record.Date;
    held_[put_++ % kHeld] = Entry{record.Date, record.Number};
    latest_ = record.Date;
  }
  void PutInDateOrder(const ArticleRecord& record, int64_t at) {
    if (put_ % kMarkEvery == 0 && at >= 0) marks_.push_back(Mark{record.Date, record.Number, at});
    Put(record);
  }
  void AddToHead(const ArticleRecord& record, int64_t at);
  void AddLooked(const ArticleRecord& record, int64_t at, bool inDateOrder);
  void AddLate(const ArticleRecord& record);
  // More late records than the walk pays for: half of those added. A later
  // part's own records may be late for the most part (a part of a log put
  // in order by number that holds its older articles): only the join tells
  // for the log, and the part gives up only on seven eighths.
  bool TooManyLate(size_t late) const { return late > (laterPart_ ? added_ - added_ / 8 : added_ / 2) + 16; }
  void LookFurtherBack(std::vector<FurtherBack>& list, size_t late, int64_t at);
  std::optional<bool> Has(ArticleTime date, int32_t number);
  bool FindFurtherBack(const RecordsBetween& recordsBetween, std::vector<bool>& duplicate) const;

  bool laterPart_;
  bool gaveUp_ = false;
  // A later part: its first records, kept until the records before it are
  // known; nothing is summed until then.
  bool head_ = laterPart_;
  std::vector<ArticleRecord> headRecords_;
  std::vector<int64_t> headAt_;
  size_t headInDateOrder_ = 0;

  // The last records in date order, as many as are held: where an exact
  // duplicate of a record in date order lies (among those of its date, the
  // last ones put), and where that of a late record mostly does.
  std::array<Entry, kHeld> held_{};
  size_t put_ = 0;
  ArticleTime latest_;  // before any date of a log
  // The date of the first record put: no record in date order lies before it.
  ArticleTime firstDate_;
  std::vector<Mark> marks_;  // by date, as their records were put

  // Late records of a date and number that no record in date order held has,
  // in the order found; of those, the ones to look for further back, and in
  // a later part the ones not dated after the oldest record it held, which
  // only the join can tell.
  std::vector<ArticleRecord> late_;
  std::vector<FurtherBack> furtherBack_;
  std::vector<FurtherBack> toldAtJoin_;
  int64_t sum_ = 0;
  size_t added_ = 0;
  int64_t steps_ = kFirstSteps;
};

}  // namespace tessik

#include "roomlogs/kept_bytes_by_date.h"

#include <algorithm>
#include <tuple>

#include "platform/errors.h"

namespace tessik {

// A record in date order (none found before it has a later date) is kept
// unless one of its date found before it has its number. A late record found
// before it is dated before it, so those are records in date order: the last
// ones put. A record in date order found after a late one is dated after it,
// so a late record is a duplicate when one in date order found before it, or
// a late one, has its number and date.
// A late record dated before the log's first record has no record in date
// order of its date (a log put in order by number after its numbers started
// again has its older articles last); one not dated after the oldest record
// held is looked for further back when the sum is asked for.
void KeptBytesByDate::AddLooked(const ArticleRecord& record, int64_t at, bool inDateOrder) {
  if (!inDateOrder && !laterPart_ && record.Date < firstDate_) {
    AddLate(record);
    return;
  }
  const std::optional<bool> seen = Has(record.Date, record.Number);
  if (gaveUp_) return;
  if (!seen) {
    if (inDateOrder) {
      gaveUp_ = true;  // more of one date than are held
    } else {
      LookFurtherBack(laterPart_ ? toldAtJoin_ : furtherBack_, late_.size(), at);
      AddLate(record);
    }
  } else if (inDateOrder) {
    if (!*seen) sum_ += record.Size;
    PutInDateOrder(record, at);
  } else if (!*seen) {
    AddLate(record);
  }
}

void KeptBytesByDate::AddLate(const ArticleRecord& record) {
  late_.push_back(record);
  if (TooManyLate(late_.size())) gaveUp_ = true;
}

void KeptBytesByDate::LookFurtherBack(std::vector<FurtherBack>& list, size_t late, int64_t at) {
  list.push_back(FurtherBack{late, at});
  if (at < 0 || list.size() > kMostLookedFurther) gaveUp_ = true;
}

// Whether a record put before has this date and number: found or not, or
// nullopt when records of the date may have gone from what is held. Gives up
// when the looks back run out.
std::optional<bool> KeptBytesByDate::Has(ArticleTime date, int32_t number) {
  if (put_ > kHeld && date < held_[put_ % kHeld].date) return std::nullopt;  // before the oldest held
  ++steps_;
  const size_t held = std::min(put_, kHeld);
  for (size_t back = 1; back <= held; ++back, --steps_) {
    if (steps_ <= 0) {
      gaveUp_ = true;
      return std::nullopt;
    }
    const Entry& entry = held_[(put_ - back) % kHeld];
    if (entry.date < date) return false;
    if (entry.date == date && entry.number == number) return true;
  }
  if (put_ > kHeld) return std::nullopt;
  return false;
}

// A later part's first records wait for the walk of the records before them.
// Meanwhile the part's walk puts those that are in date order among
// themselves, as if the part began the log. The ones really in date order
// are the same but for a first few that are dated before some earlier record
// of the log (their dates rise, so those come first); once twice as many as
// are held have come, the last ones held are really the last records in date
// order, and the part's walk goes on by itself from there (Append checks it).
void KeptBytesByDate::AddToHead(const ArticleRecord& record, int64_t at) {
  headRecords_.push_back(record);
  headAt_.push_back(at);
  if (record.Date < latest_) {
    if (TooManyLate(headRecords_.size() - headInDateOrder_)) gaveUp_ = true;
    return;
  }
  Put(record);
  if (++headInDateOrder_ == kHeadInDateOrder) head_ = false;
}

void KeptBytesByDate::Append(const KeptBytesByDate& next) {
  if (gaveUp_) return;
  if (next.gaveUp_) {
    gaveUp_ = true;
    return;
  }
  // The looks back the part has left, for those its first records take here.
  steps_ += next.steps_;
  for (size_t i = 0; i < next.headRecords_.size(); ++i) Add(next.headRecords_[i], next.headAt_[i]);
  if (next.head_ || gaveUp_) return;  // the whole part was its head, and is walked

  // Where the part's walk went on by itself: the last records in date order
  // of its head, taken on their own, and the latest date among them. This
  // walk must now hold the same.
  std::vector<Entry> inDateOrder;
  ArticleTime latest;
  for (const ArticleRecord& record : next.headRecords_)
    if (!(record.Date < latest)) {
      inDateOrder.push_back(Entry{record.Date, record.Number});
      latest = record.Date;
    }
  bool same = latest == latest_ && put_ >= kHeld;
  for (size_t back = 1; same && back <= kHeld; ++back)
    same = held_[(put_ - back) % kHeld] == inDateOrder[inDateOrder.size() - back];
  if (!same) {
    gaveUp_ = true;
    return;
  }
  // The part's late records dated before all it held: unless dated before the
  // log's first record, to be looked for further back.
  const size_t lateBefore = late_.size();
  for (const FurtherBack& record : next.toldAtJoin_)
    if (!(next.late_[record.late].Date < firstDate_))
      LookFurtherBack(furtherBack_, lateBefore + record.late, record.at);
  held_ = next.held_;
  put_ = next.put_;
  latest_ = next.latest_;
  marks_.insert(marks_.end(), next.marks_.begin(), next.marks_.end());
  sum_ += next.sum_;
  late_.insert(late_.end(), next.late_.begin(), next.late_.end());
  added_ += next.added_ - next.headRecords_.size();
  if (TooManyLate(late_.size())) gaveUp_ = true;
}

// A late record's duplicate in date order lies after the last mark dated
// before it and before the first mark dated after it, and before the record
// itself: that stretch of the log is read again, once for the late records of
// a date. Any record there of its number and date makes it a duplicate: an
// earlier late one is itself counted at most once. A stretch that does not
// begin with its mark's record is from a log changed since.
bool KeptBytesByDate::FindFurtherBack(const RecordsBetween& recordsBetween, std::vector<bool>& duplicate) const {
  if (!recordsBetween) return false;
  struct ByDate {
    bool operator()(const Mark& mark, ArticleTime date) const { return mark.date < date; }
    bool operator()(ArticleTime date, const Mark& mark) const { return date < mark.date; }
  };
  std::vector<FurtherBack> byLateDate = furtherBack_;
  std::stable_sort(byLateDate.begin(), byLateDate.end(), [this](const FurtherBack& x, const FurtherBack& y) {
    return late_[x.late].Date < late_[y.late].Date;
  });
  int64_t readAgain = 0;
  int64_t readFrom = -1, readTo = -1;
  std::vector<ArticleRecord> found;
  for (const FurtherBack& record : byLateDate) {
    const ArticleRecord& late = late_[record.late];
    const auto [first, after] = std::equal_range(marks_.begin(), marks_.end(), late.Date, ByDate{});
    const int64_t from = first == marks_.begin() ? 0 : std::prev(first)->at;
    const int64_t to = after == marks_.end() ? record.at : std::min(after->at, record.at);
    if (to < from) return false;
    if (from != readFrom || to != readTo) {
      readAgain += to - from;
      if (readAgain > kMostReadAgain) return false;
      found = recordsBetween(from, to);
      readFrom = from;
      readTo = to;
      if (first != marks_.begin()) {
        const Mark& mark = *std::prev(first);
        if (found.empty() || found.front().Date != mark.date || found.front().Number != mark.number) return false;
      }
    }
    duplicate[record.late] = std::any_of(found.begin(), found.end(), [&late](const ArticleRecord& r) {
      return r.Number == late.Number && r.Date == late.Date;
    });
  }
  return true;
}

std::optional<int64_t> KeptBytesByDate::Sum(const RecordsBetween& recordsBetween) const {
  if (gaveUp_ || head_) return std::nullopt;
  std::vector<bool> duplicate(late_.size(), false);
  if (!furtherBack_.empty()) {
    try {
      if (!FindFurtherBack(recordsBetween, duplicate)) return std::nullopt;
    } catch (const Error&) {
      return std::nullopt;  // the log changed since, or cannot be read now
    }
  }
  // Of late records equal to each other, the first found.
  std::vector<ArticleRecord> late;
  for (size_t i = 0; i < late_.size(); ++i)
    if (!duplicate[i]) late.push_back(late_[i]);
  std::stable_sort(late.begin(), late.end(), [](const ArticleRecord& x, const ArticleRecord& y) {
    return std::tie(x.Date, x.Number) < std::tie(y.Date, y.Number);
  });
  int64_t sum = sum_;
  for (size_t i = 0; i < late.size(); ++i)
    if (i == 0 || late[i].Date != late[i - 1].Date || late[i].Number != late[i - 1].Number) sum += late[i].Size;
  return sum;
}

}  // namespace tessik

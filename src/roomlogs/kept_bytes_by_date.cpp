#include "roomlogs/kept_bytes_by_date.h"

#include <algorithm>
#include <tuple>

namespace tessik {

// A record in date order (none found before it has a later date) is kept
// unless one of its date found before it has its number. A late record found
// before it is dated before it, so those are records in date order: the last
// ones put. A record in date order found after a late one is dated after it,
// so a late record is a duplicate when one in date order found before it, or
// a late one, has its number and date.
// A late record dated before the log's first record has no record in date
// order of its date (a log put in order by number after its numbers started
// again has its older articles last).
void KeptBytesByDate::AddLooked(const ArticleRecord& record, bool inDateOrder) {
  if (!inDateOrder && !laterPart_ && record.Date < firstDate_) {
    AddLate(record);
    return;
  }
  const std::optional<bool> seen = Has(record.Date, record.Number);
  if (gaveUp_) return;
  if (!seen) {
    if (inDateOrder || !laterPart_) {
      gaveUp_ = true;
    } else {
      toldAtJoin_.push_back(late_.size());
      AddLate(record);
    }
  } else if (inDateOrder) {
    if (!*seen) sum_ += record.Size;
    Put(record);
  } else if (!*seen) {
    AddLate(record);
  }
}

void KeptBytesByDate::AddLate(const ArticleRecord& record) {
  late_.push_back(record);
  if (late_.size() > added_ / 2 + 16) gaveUp_ = true;
}

// Whether a record put before has this date and number: found or not, or
// nullopt when records of the date may have gone from what is held. Gives up
// when the looks back run out.
std::optional<bool> KeptBytesByDate::Has(ArticleTime date, int32_t number) {
  ++steps_;
  const size_t held = std::min(put_, kHeld);
  if (put_ > kHeld && date < held_[put_ % kHeld].date) return std::nullopt;  // before the oldest held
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
void KeptBytesByDate::AddToHead(const ArticleRecord& record) {
  headRecords_.push_back(record);
  if (record.Date < latest_) {
    if (headRecords_.size() - headInDateOrder_ > added_ / 2 + 16) gaveUp_ = true;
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
  for (const ArticleRecord& record : next.headRecords_) Add(record);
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
  // The part's late records dated before all it held: not before the log's
  // first record, one in date order may have their date and number.
  for (const size_t late : next.toldAtJoin_)
    if (!(next.late_[late].Date < firstDate_)) {
      gaveUp_ = true;
      return;
    }
  held_ = next.held_;
  put_ = next.put_;
  latest_ = next.latest_;
  sum_ += next.sum_;
  late_.insert(late_.end(), next.late_.begin(), next.late_.end());
  added_ += next.added_ - next.headRecords_.size();
}

std::optional<int64_t> KeptBytesByDate::Sum() const {
  if (gaveUp_ || head_) return std::nullopt;
  // Of late records equal to each other, the first found.
  std::vector<ArticleRecord> late = late_;
  std::stable_sort(late.begin(), late.end(), [](const ArticleRecord& x, const ArticleRecord& y) {
    return std::tie(x.Date, x.Number) < std::tie(y.Date, y.Number);
  });
  int64_t sum = sum_;
  for (size_t i = 0; i < late.size(); ++i)
    if (i == 0 || late[i].Date != late[i - 1].Date || late[i].Number != late[i - 1].Number) sum += late[i].Size;
  return sum;
}

}  // namespace tessik

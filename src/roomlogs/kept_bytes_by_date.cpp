#include "roomlogs/kept_bytes_by_date.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>

namespace tessik {
namespace {

// The last records in date order, as many as are held: where an exact
// duplicate of a record in date order lies (among those of its date, the
// last ones put), and where that of a late record mostly does.
class RecentRecords {
 public:
  void Put(const ArticleRecord& record) { held_[put_++ % kHeld] = Entry{record.Date, record.Number}; }

  // Whether a record put before has this date and number: found or not,
  // or nullopt when records of the date may have gone from what is held,
  // or when `steps` runs out (each look back takes one off it).
  std::optional<bool> Has(ArticleTime date, int32_t number, int64_t& steps) const {
    const size_t held = std::min(put_, kHeld);
    for (size_t back = 1; back <= held; ++back, --steps) {
      if (steps <= 0) return std::nullopt;
      const Entry& entry = held_[(put_ - back) % kHeld];
      if (entry.date < date) return false;
      if (entry.date == date && entry.number == number) return true;
    }
    if (put_ > kHeld) return std::nullopt;
    return false;
  }

 private:
  static constexpr size_t kHeld = 1024;
  struct Entry {
    ArticleTime date;
    int32_t number;
  };
  std::array<Entry, kHeld> held_{};
  size_t put_ = 0;
};

}  // namespace

// A record in date order (none found before it has a later date) is kept
// unless one of its date found before it has its number. A late record found
// before it is dated before it, so those are records in date order: the last
// ones put. A record in date order found after a late one is dated after it,
// so a late record is a duplicate when one in date order found before it, or
// a late one, has its number and date.
std::optional<int64_t> KeptArticleBytesByDate(const std::vector<std::vector<ArticleRecord>*>& parts) {
  size_t total = 0;
  for (const auto* part : parts) total += part->size();
  const size_t mostLate = total / 8 + 16;
  // Looks back allowed beyond the one each record gets.
  int64_t steps = 4 * static_cast<int64_t>(total) + 4096;

  RecentRecords recent;
  // Late records of a date and number that no record in date order has, in
  // the order found.
  std::vector<ArticleRecord> late;
  ArticleTime latest;  // before any date of a log
  int64_t sum = 0;
  for (const std::vector<ArticleRecord>* part : parts)
    for (const ArticleRecord& record : *part) {
      const bool inDateOrder = !(record.Date < latest);
      if (inDateOrder && record.Date != latest) {
        // The first of its date.
        sum += record.Size;
      } else {
        const std::optional<bool> seen = recent.Has(record.Date, record.Number, ++steps);
        if (!seen) return std::nullopt;
        if (!inDateOrder && !*seen) {
          if (late.size() == mostLate) return std::nullopt;
          late.push_back(record);
        } else if (!*seen) {
          sum += record.Size;
        }
      }
      if (inDateOrder) {
        recent.Put(record);
        latest = record.Date;
      }
    }

  // Of late records equal to each other, the first found.
  std::stable_sort(late.begin(), late.end(), [](const ArticleRecord& x, const ArticleRecord& y) {
    return std::tie(x.Date, x.Number) < std::tie(y.Date, y.Number);
  });
  for (size_t i = 0; i < late.size(); ++i)
    if (i == 0 || late[i].Date != late[i - 1].Date || late[i].Number != late[i - 1].Number) sum += late[i].Size;
  return sum;
}

}  // namespace tessik

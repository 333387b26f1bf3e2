#pragma once
// The detail list: the rows of the last bulk collection under a caption,
// ordered by one of six keys in either direction, and its report. Every
// showing starts ordered by file, ascending; then a click on a column (the
// same column again turns the direction), a key or a direction chosen
// orders the rows again.

#include <string>
#include <vector>

#include "platform/date_time.h"
#include "reports/detail_row.h"
#include "reports/detail_sort.h"
#include "text/sort_direction.h"

namespace tessik {

class DetailList {
 public:
  void Clear() { rows_.clear(); }
  // The caption (CP932): a forum's folder, or the checked forums' folders.
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  // Appended as they come; the next showing orders them.
  void AddRows(std::vector<DetailRow> rows);

  const std::string& Caption() const { return caption_; }
  // The rows in display order.
  const std::vector<DetailRow>& Rows() const { return rows_; }
  DetailOrderKey SortKey() const { return key_; }
  SortDirection Direction() const { return direction_; }

  // Every showing: by file, ascending.
  void SortForShowing();
  // A click on the column of `key`: the same key again turns the direction,
  // another keeps it.
  void ClickColumn(DetailOrderKey key);
  // Another direction orders the rows again by the key; the same changes
  // nothing. True when the rows were ordered again.
  bool SetDirection(SortDirection direction);
  // Another key orders the rows in the direction; the same changes nothing.
  // True when the rows were ordered again.
  bool ChooseKey(DetailOrderKey key);

  // The report of the list as shown, stamped `now`.
  std::vector<std::string> ReportLines(const DateTime& now) const;

 private:
  void SortBy(DetailOrderKey key);

  std::string caption_;
  std::vector<DetailRow> rows_;
  DetailOrderKey key_ = DetailOrderKey::kFile;
  SortDirection direction_ = SortDirection::kAscending;
};

}  // namespace tessik

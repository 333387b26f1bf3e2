#include "model/detail_list.h"

#include "reports/detail_list_report.h"

namespace tessik {

void DetailList::AddRows(std::vector<DetailRow> rows) {
  rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

void DetailList::SortForShowing() {
  direction_ = SortDirection::kAscending;
  SortBy(DetailOrderKey::kFile);
}

void DetailList::ClickColumn(DetailOrderKey key) {
  if (key == key_)
    direction_ = direction_ == SortDirection::kAscending ? SortDirection::kDescending : SortDirection::kAscending;
  SortBy(key);
}

bool DetailList::SetDirection(SortDirection direction) {
  if (direction == direction_) return false;
  direction_ = direction;
  SortBy(key_);
  return true;
}

bool DetailList::ChooseKey(DetailOrderKey key) {
  if (key == key_) return false;
  SortBy(key);
  return true;
}

void DetailList::SortBy(DetailOrderKey key) {
  key_ = key;
  SortDetailRows(rows_, key_, direction_);
}

std::vector<std::string> DetailList::ReportLines(const DateTime& now) const {
  return DetailListReportLines(caption_, now, key_, rows_);
}

}  // namespace tessik

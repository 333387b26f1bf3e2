#include "model/forum_list.h"

#include <algorithm>
#include <numeric>

#include "text/format.h"

namespace tessik {

const ForumEntry* ForumList::SelectedEntry() const { return selected_ ? &entries_[*selected_] : nullptr; }

int64_t ForumList::CountChecked() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const ForumEntry& entry) { return entry.Checked; });
}

void ForumList::Replace(std::vector<ForumEntry> entries) {
  entries_ = std::move(entries);
  selected_.reset();
}

void ForumList::TurnOrder() {
  ascending_ = !ascending_;
  std::vector<size_t> order(entries_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    return CompareForumEntries(entries_[a], entries_[b], ascending_) < 0;
  });
  std::vector<ForumEntry> sorted;
  sorted.reserve(entries_.size());
  std::optional<size_t> selected;
  for (size_t from : order) {
    if (selected_ == from) selected = sorted.size();
    sorted.push_back(std::move(entries_[from]));
  }
  entries_ = std::move(sorted);
  selected_ = selected;
}

void ForumList::SetChecked(size_t row, bool checked) {
  if (row < entries_.size()) entries_[row].Checked = checked;
}

void ForumList::SetAllChecked(bool checked) {
  for (auto& entry : entries_) entry.Checked = checked;
}

void ForumList::Select(std::optional<size_t> row) { selected_ = row && *row < entries_.size() ? row : std::nullopt; }

std::string CountPanelText(int64_t checked, int64_t total) {
  return Format(" %3lld checked / %3lld Forum/Patio", static_cast<long long>(checked), static_cast<long long>(total));
}

std::string ForumLine(const ForumEntry& entry) {
  return Format("%-12s %s", entry.GoCommand.c_str(), entry.Name.c_str());
}

}  // namespace tessik

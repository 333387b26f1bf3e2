#pragma once
// The forum list's rows and what is done to them: the order of the GoCommand
// column, the check marks, and the selected row.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hoststore/forum_entry.h"

namespace tessik {

class ForumList {
 public:
  const std::vector<ForumEntry>& Entries() const { return entries_; }
  int64_t Size() const { return static_cast<int64_t>(entries_.size()); }
  // Set: ascending, the column header "GoCommand↓"; clear: "GoCommand↑".
  bool SortAscending() const { return ascending_; }
  std::optional<size_t> Selected() const { return selected_; }
  const ForumEntry* SelectedEntry() const;
  int64_t CountChecked() const;

  // A rebuild: these rows in their order, none selected.
  void Replace(std::vector<ForumEntry> entries);
  void Clear() { Replace({}); }
  void SetAscending(bool ascending) { ascending_ = ascending; }
  // The GoCommand column's command: the other direction, the rows sorted in
  // it whether or not FLIST.DAT named them, the selected row still selected.
  void TurnOrder();
  void SetChecked(size_t row, bool checked);
  void SetAllChecked(bool checked);
  // A row out of range selects none.
  void Select(std::optional<size_t> row);

 private:
  std::vector<ForumEntry> entries_;
  bool ascending_ = true;
  std::optional<size_t> selected_;
};

// The count panel: " %3d checked / %3d Forum/Patio".
std::string CountPanelText(int64_t checked, int64_t total);

// "%-12s %s" of the GoCommand and the name: the forum under the mouse in the
// status bar, and a line of tessik-cli's forum list.
std::string ForumLine(const ForumEntry& entry);

}  // namespace tessik

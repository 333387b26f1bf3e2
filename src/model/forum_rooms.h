#pragma once
// The room list of the forum shown: which forum it is (CurrentForum), its
// room logs as listed, named and sorted, the sort choice, and the selected
// row.

#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "roomlogs/room_list.h"
#include "text/sort_direction.h"

namespace tessik {

class ForumRooms {
 public:
  // The folder of the forum shown, relative to the log folder (CP932); empty
  // until a forum is first selected, and kept when the list is emptied.
  const std::string& CurrentForum() const { return currentForum_; }
  const std::vector<RoomLogEntry>& Rows() const { return rows_; }
  RoomSortKey SortKey() const { return key_; }
  SortDirection Direction() const { return direction_; }
  std::optional<size_t> Selected() const { return selected_; }
  const RoomLogEntry* SelectedRow() const { return selected_ ? &rows_[*selected_] : nullptr; }

  // The rooms of the forum shown as `currentForum`, whose folder on disk is
  // `forumFolder` (native, ending "/"; empty: gone from the disk, which lists
  // nothing) at `place`: listed, named from MES.LOG and ARLIST.DAT and
  // sorted; none selected. Throws Error when a log cannot be read; the rows
  // listed before it stay, unsorted.
  void List(const FileSystem& fs, std::string currentForum, const std::string& forumFolder, LogPlace place);
  void Clear();
  // The rows already listed sorted again; the selected file stays selected.
  void SortBy(RoomSortKey key, SortDirection direction);
  // A row out of range selects none.
  void Select(std::optional<size_t> row);

 private:
  std::string currentForum_;
  std::vector<RoomLogEntry> rows_;
  RoomSortKey key_ = RoomSortKey::FileName;
  SortDirection direction_ = SortDirection::kAscending;
  std::optional<size_t> selected_;
};

}  // namespace tessik

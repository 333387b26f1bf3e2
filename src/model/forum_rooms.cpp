#include "model/forum_rooms.h"

namespace tessik {

void ForumRooms::List(const FileSystem& fs, std::string currentForum, const std::string& forumFolder, LogPlace place) {
  currentForum_ = std::move(currentForum);
  Clear();
  if (forumFolder.empty()) return;
  AppendRoomLogFiles(fs, forumFolder, place, rows_);
  ApplyMesIndexNames(fs, forumFolder, rows_);
  ApplyArlistTitles(fs, forumFolder, rows_);
  SortRoomList(rows_, key_, direction_);
}

void ForumRooms::Clear() {
  rows_.clear();
  selected_.reset();
}

void ForumRooms::SortBy(RoomSortKey key, SortDirection direction) {
  key_ = key;
  direction_ = direction;
  std::string selectedPath = selected_ ? rows_[*selected_].Path : std::string();
  SortRoomList(rows_, key_, direction_);
  selected_.reset();
  for (size_t row = 0; row < rows_.size() && !selectedPath.empty(); ++row)
    if (rows_[row].Path == selectedPath) selected_ = row;
}

void ForumRooms::Select(std::optional<size_t> row) { selected_ = row && *row < rows_.size() ? row : std::nullopt; }

}  // namespace tessik

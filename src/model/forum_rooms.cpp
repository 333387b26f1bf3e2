#include "model/forum_rooms.h"

namespace tessik {

void ForumRooms::List(const FileSystem& fs, const std::string& logFolder, std::string currentForum) {
  currentForum_ = std::move(currentForum);
  Clear();
  std::string folder = fs.Resolve(logFolder, currentForum_);
  if (folder.empty()) return;
  folder = AsFolder(folder);
  AppendRoomLogFiles(fs, folder, rows_);
  ApplyMesIndexNames(fs, folder, rows_);
  ApplyArlistTitles(fs, folder, rows_);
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

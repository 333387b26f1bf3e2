#pragma once
// What a front end shows of the program's state. The model tells its view
// after each change, so a window redraws only what changed; a front end
// without a view reads the state when it needs it.

namespace tessik {

class ProgramView {
 public:
  virtual ~ProgramView() = default;

  // The host folder, the log-folder choice or the personal folder's text.
  virtual void FoldersChanged() {}
  // The forum list was rebuilt, emptied or put in the other order.
  virtual void ForumListChanged() {}
  // Every check mark of the forum list was set or cleared at once.
  virtual void ForumChecksChanged() {}
  virtual void CountPanelChanged() {}
  // The room list was emptied, listed or sorted again, or its sort choice changed.
  virtual void RoomListChanged() {}
  // A forum's rooms were listed: the forum field shows it, the room-name field is cleared.
  virtual void ShownForumChanged() {}
  virtual void SelectedRoomChanged() {}
};

}  // namespace tessik

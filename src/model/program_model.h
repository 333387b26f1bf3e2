#pragma once
// The program apart from any window: the host folder and the log folder with
// the choice between the shared and the personal one, the forum list with its
// check marks and order, and the room list of the forum shown with its sort.
// Start-up runs the discovery chain; every other change comes from an act of
// the user. The window program shows this state and passes on the user's
// acts; tessik-cli drives the same acts from its command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/forum_list.h"
#include "model/forum_rooms.h"
#include "model/program_view.h"
#include "platform/services.h"
#include "settings/settings_file.h"

namespace tessik {

enum class LogFolderChoice { kShared = 0, kPersonal = 1 };

// Whether start-up searches this machine for the host.
enum class HostSearch { kThisMachine, kNone };

// How looking for the shared log folder ended.
enum class SharedLogFolderOutcome {
  kFound,
  kNoHost,            // no host folder was found
  kGlobalDatMissing,  // the user has been told
  kUnreachable,       // Global.Dat names no folder that can be reached
};

class ProgramModel {
 public:
  // Messages and sounds go to the platform's notifier; `view` (if any) is told
  // of every change.
  ProgramModel(const Platform& platform, FolderBrowser& folderBrowser, ProgramView* view = nullptr);
  ProgramModel(const ProgramModel&) = delete;
  ProgramModel& operator=(const ProgramModel&) = delete;

  // Start-up: the personal folder's text from the settings, the choice on the
  // shared log folder, then the discovery chain: the host folder, the shared
  // log folder from its Global.Dat, the forum list. The count panel shows 0
  // checked of the forums found. Throws Error when Global.Dat, FLIST.DAT or
  // the log folder is there and cannot be read; the count panel is set and the
  // list reacts to changes all the same.
  SharedLogFolderOutcome StartUp(const AppSettings& settings, HostSearch search = HostSearch::kThisMachine);
  // The settings to write at exit, with the main window's position.
  AppSettings SettingsToWrite(int64_t top, int64_t left) const;

  // The host browse ("&Tarvello 参照"): the folder browser, opening at the
  // host folder, then the chosen host; the count panel is recounted even when
  // the browse is cancelled.
  void BrowseForHostFolder();
  // A chosen host folder (native, ending "/"): it becomes the host folder, and
  // its Global.Dat gives both the shared and the current log folder, which is
  // listed. A host without a reachable log folder empties the forum list (and
  // the room list too, unless Global.Dat is missing). A Global.Dat or log
  // folder that is there and cannot be read empties both lists and throws
  // Error.
  SharedLogFolderOutcome ChooseHostFolder(const std::string& hostFolder);
  // The host folder, as given, names the forums from its FLIST.DAT without
  // its Global.Dat being read (tessik-cli's --host with --log-folder).
  void SetHostFolder(const std::string& hostFolder);

  // The log-folder choice changed by the user.
  void ChangeLogFolderChoice(LogFolderChoice choice);
  // The personal folder's browse button ("..."): the browser opens at the
  // folder the field names (else at the log folder), and the field gets the
  // chosen folder; a cancel keeps what the field held. The lists stay as
  // they are.
  void BrowseForPersonalFolder();
  // The personal folder's text as typed (UTF-8).
  void SetPersonalFolderText(std::string text);

  // The forum list's acts: a check mark, a selection (nothing: none
  // selected), the GoCommand column, and Insert or Delete for every row.
  void SetForumChecked(size_t row, bool checked);
  void SelectForum(std::optional<size_t> row);
  void TurnForumOrder();
  void CheckAllForums(bool checked);

  // The room list's acts: the two sort choices, and a selection.
  void SetRoomSort(RoomSortKey key, SortDirection direction);
  void SelectRoom(std::optional<size_t> row);

  // The program-wide values.
  const std::string& HostFolder() const { return hostFolder_; }
  const std::string& LogFolder() const { return logFolder_; }
  const std::string& SharedLogFolder() const { return sharedLogFolder_; }
  const std::string& PersonalFolderText() const { return personalFolderText_; }
  LogFolderChoice Choice() const { return choice_; }
  // The folders whose files the program only reads, into which no save may
  // go: the host folder, the shared and the current log folder, and the
  // personal log folder when its text names one.
  std::vector<std::string> ReadOnlyFolders() const;
  bool ForumSortAscending() const { return forums_.SortAscending(); }
  bool ForumChangeEnabled() const { return forumChangeEnabled_; }
  const std::string& CurrentForum() const { return rooms_.CurrentForum(); }

  const ForumList& Forums() const { return forums_; }
  const ForumRooms& Rooms() const { return rooms_; }
  // The numbers the count panel shows: the checked forums, then all forums.
  int64_t ShownCheckedCount() const { return shownChecked_; }
  std::string CountPanel() const { return CountPanelText(shownChecked_, shownTotal_); }

 private:
  std::string SelectFolder(const std::string& startFolder);
  SharedLogFolderOutcome FindSharedLogFolder(HostSearch search);
  void ScanForums();
  void EmptyForumList();
  void EmptyRoomList();
  void SetChoice(LogFolderChoice choice);
  void SetCountPanel(int64_t checked, int64_t total);
  void ForumListChange();
  void ShowForum(const ForumEntry& forum);

  const Platform& platform_;
  FolderBrowser& folderBrowser_;
  ProgramView fallbackView_;
  ProgramView& view_;

  std::string hostFolder_;
  std::string logFolder_;
  std::string sharedLogFolder_;
  std::string personalFolderText_;
  LogFolderChoice choice_ = LogFolderChoice::kShared;
  bool forumChangeEnabled_ = false;
  ForumList forums_;
  ForumRooms rooms_;
  int64_t shownChecked_ = 0;
  int64_t shownTotal_ = 0;
};

}  // namespace tessik

#include "model/program_model.h"

#include "hoststore/forum_scan.h"
#include "hoststore/host_folder.h"
#include "hoststore/log_folder.h"
#include "model/chosen_folders.h"
#include "model/command_check.h"
#include "reports/forum_logs.h"
#include "text/codec.h"

namespace tessik {

ProgramModel::ProgramModel(const Platform& platform, FolderBrowser& folderBrowser, ProgramView* view)
    : platform_(platform), folderBrowser_(folderBrowser), view_(view != nullptr ? *view : fallbackView_) {}

SharedLogFolderOutcome ProgramModel::StartUp(const AppSettings& settings, HostSearch search) {
  forums_.SetAscending(true);
  forumChangeEnabled_ = false;
  choice_ = LogFolderChoice::kShared;
  personalFolderText_ = Cp932ToUtf8(settings.personal);
  view_.FoldersChanged();
  // The list reacts to changes from here on, however the search ends.
  auto endStartUp = [this] {
    SetCountPanel(0, forums_.Size());
    forumChangeEnabled_ = true;
  };
  SharedLogFolderOutcome outcome;
  try {
    outcome = FindSharedLogFolder(search);
  } catch (...) {
    endStartUp();
    throw;
  }
  endStartUp();
  return outcome;
}

SharedLogFolderOutcome ProgramModel::FindSharedLogFolder(HostSearch search) {
  logFolder_.clear();
  hostFolder_ = search == HostSearch::kThisMachine ? FindHostFolder(platform_) : std::string();
  view_.FoldersChanged();
  if (hostFolder_.empty()) return SharedLogFolderOutcome::kNoHost;
  LogFolderResult shared = ReadLogFolder(platform_, hostFolder_);
  if (shared.globalDatMissing) EmptyForumList();
  logFolder_ = shared.logFolder;
  if (logFolder_.empty())
    return shared.globalDatMissing ? SharedLogFolderOutcome::kGlobalDatMissing : SharedLogFolderOutcome::kUnreachable;
  ScanForums();
  sharedLogFolder_ = logFolder_;
  return SharedLogFolderOutcome::kFound;
}

AppSettings ProgramModel::SettingsToWrite(int64_t top, int64_t left) const {
  return {.top = top, .left = left, .personal = Utf8ToCp932(personalFolderText_)};
}

// The chosen folder with a separator at its end, or empty on a cancel.
std::string ProgramModel::SelectFolder(const std::string& startFolder) {
  static const std::string title = Sjis("フォルダの選択");
  std::string folder = folderBrowser_.BrowseForFolder(title, startFolder);
  return folder.empty() ? folder : AsFolder(folder);
}

void ProgramModel::BrowseForHostFolder() {
  std::string folder = SelectFolder(hostFolder_);
  auto recount = [this] { SetCountPanel(forums_.CountChecked(), forums_.Size()); };
  try {
    if (!folder.empty()) ChooseHostFolder(folder);
  } catch (...) {
    recount();
    throw;
  }
  recount();
}

// The shared log folder follows the chosen host, so a later return to
// "共有ログフォルダ" shows that host's logs.
SharedLogFolderOutcome ProgramModel::ChooseHostFolder(const std::string& hostFolder) {
  SetHostFolder(hostFolder);
  LogFolderResult shared;
  try {
    shared = ReadChosenHostLogFolder(platform_, hostFolder_);
  } catch (...) {
    // A Global.Dat that cannot be read names no log folder: the old host's
    // forums and rooms must not stay on show as if they were this one's.
    logFolder_.clear();
    sharedLogFolder_.clear();
    EmptyForumList();
    EmptyRoomList();
    throw;
  }
  logFolder_ = shared.logFolder;
  sharedLogFolder_ = shared.logFolder;
  if (!logFolder_.empty()) {
    ScanForums();
    return SharedLogFolderOutcome::kFound;
  }
  EmptyForumList();
  if (shared.globalDatMissing) return SharedLogFolderOutcome::kGlobalDatMissing;
  // Global.Dat names no folder that can be reached: the old host's forums
  // and rooms must not stay on show as if they were this one's.
  EmptyRoomList();
  return SharedLogFolderOutcome::kUnreachable;
}

void ProgramModel::SetHostFolder(const std::string& hostFolder) {
  hostFolder_ = hostFolder;
  view_.FoldersChanged();
}

void ProgramModel::ChangeLogFolderChoice(LogFolderChoice choice) {
  static const std::string notFound = Sjis("指定された個人ログフォルダがみつかりません");
  static const std::string askFolder = Sjis("個人ログフォルダを指定してください");
  choice_ = choice;
  if (choice == LogFolderChoice::kShared) {
    logFolder_ = sharedLogFolder_;
    if (logFolder_.empty()) {
      // No shared log folder is known: nothing to list.
      EmptyForumList();
      EmptyRoomList();
      SetCountPanel(0, 0);
      return;
    }
    ScanForums();
    return;
  }

  if (!personalFolderText_.empty()) {
    std::string personal = PersonalLogFolder(platform_, personalFolderText_);
    if (!personal.empty()) {
      logFolder_ = personal;
      ScanForums();
      return;
    }
    Tell(platform_.notifier, {Sound::Default, notFound});
    SetChoice(LogFolderChoice::kShared);
    return;
  }

  Tell(platform_.notifier, {Sound::Default, askFolder});
  SetPersonalFolderText(SelectFolder(logFolder_.empty() ? hostFolder_ : logFolder_));
  if (personalFolderText_.empty()) {
    // Cancelled: the lists still show the shared log folder, and so does the choice.
    SetChoice(LogFolderChoice::kShared);
    return;
  }
  logFolder_ = AsFolder(personalFolderText_);
  ScanForums();
}

std::vector<std::string> ProgramModel::ReadOnlyFolders() const {
  std::vector<std::string> folders;
  for (const std::string& folder :
       {hostFolder_, sharedLogFolder_, logFolder_, PersonalLogFolder(platform_, personalFolderText_)})
    if (!folder.empty()) folders.push_back(folder);
  return folders;
}

// The personal log folder is used the next time it is chosen. A cancel is no
// choice of an empty folder: the setting stays.
void ProgramModel::BrowseForPersonalFolder() {
  std::string start = PersonalLogFolder(platform_, personalFolderText_);
  if (start.empty()) start = logFolder_.empty() ? hostFolder_ : logFolder_;
  std::string folder = SelectFolder(start);
  if (!folder.empty()) SetPersonalFolderText(std::move(folder));
}

void ProgramModel::SetPersonalFolderText(std::string text) {
  personalFolderText_ = std::move(text);
  view_.FoldersChanged();
}

// The choice changed by the program, which is no choice of the user's.
void ProgramModel::SetChoice(LogFolderChoice choice) {
  choice_ = choice;
  view_.FoldersChanged();
}

// Rebuilds the forum list from the log folder; the room list is emptied. An
// empty log folder leaves both lists as they are. A log folder that cannot be
// listed leaves both lists empty: the forums shown before are not its.
void ProgramModel::ScanForums() {
  if (logFolder_.empty()) return;
  std::vector<ForumEntry> entries;
  try {
    entries = tessik::ScanForums(platform_.files, logFolder_, hostFolder_, forums_.SortAscending());
  } catch (...) {
    EmptyForumList();
    EmptyRoomList();
    SetCountPanel(0, 0);
    throw;
  }
  forums_.Replace(std::move(entries));
  view_.ForumListChanged();
  EmptyRoomList();
  SetCountPanel(0, forums_.Size());
}

void ProgramModel::EmptyForumList() {
  forums_.Clear();
  view_.ForumListChanged();
}

void ProgramModel::EmptyRoomList() {
  rooms_.Clear();
  view_.RoomListChanged();
}

void ProgramModel::SetCountPanel(int64_t checked, int64_t total) {
  shownChecked_ = checked;
  shownTotal_ = total;
  view_.CountPanelChanged();
}

void ProgramModel::SetForumChecked(size_t row, bool checked) {
  forums_.SetChecked(row, checked);
  ForumListChange();
}

void ProgramModel::SelectForum(std::optional<size_t> row) {
  forums_.Select(row);
  ForumListChange();
}

// Every change of the forum list's rows. The checked count shown so far tells
// a change of check marks, which only recounts, from a change of selection,
// which lists the selected forum's rooms.
void ProgramModel::ForumListChange() {
  if (!forumChangeEnabled_) return;
  int64_t shownChecked = shownChecked_;
  int64_t checked = forums_.CountChecked();
  SetCountPanel(checked, forums_.Size());
  const ForumEntry* forum = forums_.SelectedEntry();
  if (forum == nullptr || checked != shownChecked) return;
  ShowForum(*forum);
}

// The forum is shown by its relative folder and listed from its own folder
// on disk. The rows listed before an error stay in the list.
void ProgramModel::ShowForum(const ForumEntry& forum) {
  try {
    rooms_.List(platform_.files, RelativeFolder(forum), ForumFolderPath(platform_.files, logFolder_, forum),
                LogPlaceOf(forum));
  } catch (...) {
    view_.RoomListChanged();
    throw;
  }
  view_.RoomListChanged();
  view_.ShownForumChanged();
}

void ProgramModel::TurnForumOrder() {
  forums_.TurnOrder();
  view_.ForumListChanged();
}

// Every check mark at once, without a recount per row or a room list loaded.
void ProgramModel::CheckAllForums(bool checked) {
  forumChangeEnabled_ = false;
  forums_.SetAllChecked(checked);
  forumChangeEnabled_ = true;
  view_.ForumChecksChanged();
  SetCountPanel(checked ? forums_.Size() : 0, forums_.Size());
}

void ProgramModel::SetRoomSort(RoomSortKey key, SortDirection direction) {
  rooms_.SortBy(key, direction);
  view_.RoomListChanged();
}

void ProgramModel::SelectRoom(std::optional<size_t> row) {
  rooms_.Select(row);
  view_.SelectedRoomChanged();
}

}  // namespace tessik

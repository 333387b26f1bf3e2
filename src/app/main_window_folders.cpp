// The host folder and the log folder: browsing for the host, the choice
// between the shared and the personal log folder, and the forum list that
// every change of log folder rebuilds.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/app_prompts.h"
#include "app/forum_item.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "hoststore/forum_scan.h"
#include "hoststore/log_folder.h"
#include "platform/wine/host_services.h"
#include "text/format.h"
#include "widgets/check_list_view.h"

namespace tessik {
namespace {

enum LogFolderChoice { kSharedLogFolder = 0, kPersonalLogFolder = 1 };

// The folder that the personal log folder field names, ending with a
// separator: a folder of this system, or one the host would write as
// "D:\LOG" (a settings file from the host's own machine keeps such paths).
// Empty when it names no existing folder.
std::string ExistingFolder(const Platform& platform, const QString& text) {
  for (const std::string& path : {ToNative(text), platform.paths.ToNative(ToCp932(text))}) {
    if (path.empty()) continue;
    auto entry = platform.files.Stat(path);
    if (entry && entry->isFolder) return AsFolder(path);
  }
  return {};
}

// A host chosen inside a Wine prefix has its Global.Dat read through that
// prefix's drives, whichever prefix the start-up search looked in.
LogFolderResult ReadChosenHostLogFolder(const Platform& platform, const std::string& hostFolder) {
  std::string prefix = WinePrefixHolding(hostFolder);
  if (prefix.empty()) return ReadLogFolder(platform, hostFolder);
  HostServices host(prefix);
  Platform chosen{platform.files, host.registry(), host.shortcuts(), host.paths(), platform.notifier, platform.clock};
  return ReadLogFolder(chosen, hostFolder);
}

}  // namespace

// The chosen folder with a separator at its end, or empty on a cancel.
std::string TForm1::SelectFolder() {
  QString folder = prompts_.BrowseForFolder(QStringLiteral("フォルダの選択"));
  if (folder.isEmpty()) return {};
  return AsFolder(ToNative(folder));
}

// The host folder by hand. The shared log folder follows the chosen host, so
// a later return to "共有ログフォルダ" shows that host's logs.
void TForm1::Button1Click() {
  std::string folder = SelectFolder();
  if (!folder.empty()) {
    hostFolder_ = folder;
    StaticText1->setText(FromNative(hostFolder_));
    LogFolderResult shared = ReadChosenHostLogFolder(platform_, hostFolder_);
    logFolder_ = shared.logFolder;
    sharedLogFolder_ = shared.logFolder;
    if (!logFolder_.empty()) {
      ScanForums();
    } else if (shared.globalDatMissing) {
      EmptyForumList();
    } else {
      // Global.Dat names no folder that can be reached: the old host's
      // forums and rooms must not stay on show as if they were this one's.
      EmptyForumList();
      EmptyRoomList();
    }
  }
  SetCountPanel(CountChecked(), ListView1->topLevelItemCount());
}

void TForm1::ComboBox1Change() {
  if (ComboBox1->currentIndex() == kSharedLogFolder) {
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

  if (!Edit1->text().isEmpty()) {
    std::string personal = ExistingFolder(platform_, Edit1->text());
    if (!personal.empty()) {
      logFolder_ = personal;
      ScanForums();
      return;
    }
    prompts_.Beep(Sound::Default);
    prompts_.ShowMessage(QStringLiteral("指定された個人ログフォルダがみつかりません"));
    SelectLogFolderChoice(kSharedLogFolder);
    return;
  }

  prompts_.Beep(Sound::Default);
  prompts_.ShowMessage(QStringLiteral("個人ログフォルダを指定してください"));
  Edit1->setText(FromNative(SelectFolder()));
  if (Edit1->text().isEmpty()) {
    // Cancelled: the lists still show the shared log folder, and so does the choice.
    SelectLogFolderChoice(kSharedLogFolder);
    return;
  }
  logFolder_ = AsFolder(ToNative(Edit1->text()));
  ScanForums();
}

// The personal log folder is used the next time it is chosen.
void TForm1::Button2Click() { Edit1->setText(FromNative(SelectFolder())); }

// The choice changed by the program, which is no choice of the user's.
void TForm1::SelectLogFolderChoice(int index) {
  QSignalBlocker quiet(ComboBox1);
  ComboBox1->setCurrentIndex(index);
}

// Rebuilds the forum list from the log folder; the room list is emptied. An
// empty log folder leaves both lists as they are.
void TForm1::ScanForums() {
  if (logFolder_.empty()) return;
  std::vector<ForumEntry> entries = tessik::ScanForums(platform_.files, logFolder_, hostFolder_, forumSortAscending_);
  EmptyForumList();
  EmptyRoomList();
  bool enabled = forumChangeEnabled_;
  forumChangeEnabled_ = false;
  for (auto& entry : entries) ListView1->addTopLevelItem(new ForumItem(std::move(entry)));
  forumChangeEnabled_ = enabled;
  SetCountPanel(0, ListView1->topLevelItemCount());
}

void TForm1::EmptyForumList() {
  bool enabled = forumChangeEnabled_;
  forumChangeEnabled_ = false;
  ListView1->clear();
  forumChangeEnabled_ = enabled;
}

// " %3d checked / %3d Forum/Patio"; the checked count is also kept as a number.
void TForm1::SetCountPanel(int64_t checked, int64_t total) {
  checkedCount_ = checked;
  Panel2->setText(FromCp932(
      Format(" %3lld checked / %3lld Forum/Patio", static_cast<long long>(checked), static_cast<long long>(total))));
}

int64_t TForm1::CountChecked() const {
  int64_t checked = 0;
  for (int row = 0; row < ListView1->topLevelItemCount(); ++row)
    if (ForumAt(row)->IsChecked()) ++checked;
  return checked;
}

}  // namespace tessik

// The forum list and the conference-room list: check marks and selection,
// the GoCommand column command, the keys, the hints under the mouse, and the
// room list of the selected forum with its two sort choices.

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>

#include "app/app_error_handler.h"
#include "app/forum_item.h"
#include "app/hint_text.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "text/format.h"
#include "widgets/check_list_view.h"

namespace tessik {
namespace {

enum SortTypeItem { kByFileName = 0, kByCompactionDate = 1 };
enum SortOrderItem { kAscending = 0, kDescending = 1 };

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

ForumItem* TForm1::ForumAt(int row) const { return static_cast<ForumItem*>(ListView1->topLevelItem(row)); }

ForumItem* TForm1::SelectedForum() const {
  QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
  return selected.isEmpty() ? nullptr : static_cast<ForumItem*>(selected.front());
}

std::vector<ForumEntry> TForm1::ForumEntries() const {
  std::vector<ForumEntry> entries;
  for (int row = 0; row < ListView1->topLevelItemCount(); ++row) entries.push_back(ForumAt(row)->Entry());
  return entries;
}

// Every change of the forum list's rows. A change of check marks changes the
// count and only recounts; a change of selection loads the forum's rooms.
void TForm1::ListView1Change() {
  if (!forumChangeEnabled_) return;
  int64_t shownChecked = checkedCount_;
  int64_t checked = CountChecked();
  SetCountPanel(checked, ListView1->topLevelItemCount());
  ForumItem* forum = SelectedForum();
  if (forum == nullptr || checked != shownChecked) return;
  ListView1->scrollToItem(forum);
  currentForum_ = RelativeFolder(forum->Entry());
  LoadRoomList();
  StaticText2->setText(FromCp932(currentForum_));
  StaticText3->clear();
}

void TForm1::ListView1ColumnClick(int column) {
  if (column != 0) return;
  forumSortAscending_ = !forumSortAscending_;
  ListView1->headerItem()->setText(0,
                                   forumSortAscending_ ? QStringLiteral("GoCommand↓") : QStringLiteral("GoCommand↑"));
  SortForumList();
  if (ForumItem* forum = SelectedForum()) ListView1->scrollToItem(forum);
}

void TForm1::SortForumList() {
  bool enabled = forumChangeEnabled_;
  forumChangeEnabled_ = false;
  ListView1->sortItems(0, forumSortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
  forumChangeEnabled_ = enabled;
}

// Insert checks every forum, Delete unchecks every one, without loading rooms.
void TForm1::ListView1KeyDown(int key) {
  if (key != Qt::Key_Insert && key != Qt::Key_Delete) return;
  bool check = key == Qt::Key_Insert;
  forumChangeEnabled_ = false;
  for (int row = 0; row < ListView1->topLevelItemCount(); ++row) ForumAt(row)->SetChecked(check);
  forumChangeEnabled_ = true;
  int64_t total = ListView1->topLevelItemCount();
  SetCountPanel(check ? total : 0, total);
}

void TForm1::ListView1MouseMove(const QPoint& viewportPos) {
  QString hint = QStringLiteral("フォーラム/PATIOの一覧");
  if (auto* forum = static_cast<ForumItem*>(ListView1->itemAt(viewportPos))) {
    ForumEntry entry = forum->Entry();
    hint += QLatin1Char('|') + FromCp932(Format("%-12s %s", entry.GoCommand.c_str(), entry.Name.c_str()));
  }
  SetListHint(ListView1, hint);
}

void TForm1::ListView2MouseMove(const QPoint& viewportPos) {
  QString hint = QStringLiteral("会議室の一覧");
  int row = ListView2->indexOfTopLevelItem(ListView2->itemAt(viewportPos));
  if (row >= 0 && row < static_cast<int>(rooms_.size())) {
    const RoomLogEntry& room = rooms_[static_cast<size_t>(row)];
    hint += QLatin1Char('|') + FromCp932(Format("%s %s", room.FileName.c_str(), room.RoomName.c_str()));
  }
  SetListHint(ListView2, hint);
}

// The mouse is over the list, so its new long hint shows at once.
void TForm1::SetListHint(QWidget* list, const QString& hint) {
  QString shown = list->statusTip();
  SetHint(list, hint);
  if (list->statusTip() != shown) ShowHint(list->statusTip());
}

void TForm1::LoadRoomList() {
  EmptyRoomList();
  // The rows listed before an error stay in the list.
  struct ShowListed {
    TForm1* form;
    ~ShowListed() { form->ShowRooms({}); }
  } showListed{this};
  std::string folder = platform_.files.Resolve(logFolder_, currentForum_);
  if (folder.empty()) return;
  folder = AsFolder(folder);
  AppendRoomLogFiles(platform_.files, folder, rooms_);
  ApplyMesIndexNames(platform_.files, folder, rooms_);
  ApplyArlistTitles(platform_.files, folder, rooms_);
  SortRooms();
}

void TForm1::SortRooms() {
  RoomSortKey key =
      RadioGroup2Items->checkedId() == kByCompactionDate ? RoomSortKey::CompactionDate : RoomSortKey::FileName;
  SortRoomList(rooms_, key,
               RadioGroup1Items->checkedId() == kDescending ? SortDirection::kDescending : SortDirection::kAscending);
}

// The rows in their order; the row of that file name stays selected.
void TForm1::ShowRooms(const std::string& selectedFileName) {
  ListView2->clear();
  QList<QTreeWidgetItem*> items;
  QTreeWidgetItem* selected = nullptr;
  for (const auto& room : rooms_) {
    auto* item = new QTreeWidgetItem({FromCp932(room.FileName), FromCp932(room.RoomName),
                                      FromCp932(room.LastCompaction), FromCp932(room.LastUpdate)});
    if (!selectedFileName.empty() && room.FileName == selectedFileName) selected = item;
    items.append(item);
  }
  ListView2->addTopLevelItems(items);
  if (selected != nullptr) ListView2->setCurrentItem(selected);
  ListView2Change();
}

void TForm1::EmptyRoomList() {
  rooms_.clear();
  ListView2->clear();
  ListView2Change();
}

const RoomLogEntry* TForm1::SelectedRoom() const {
  QList<QTreeWidgetItem*> selected = ListView2->selectedItems();
  if (selected.isEmpty()) return nullptr;
  int row = ListView2->indexOfTopLevelItem(selected.front());
  if (row < 0 || row >= static_cast<int>(rooms_.size())) return nullptr;
  return &rooms_[static_cast<size_t>(row)];
}

void TForm1::ListView2Change() {
  const RoomLogEntry* room = SelectedRoom();
  if (room == nullptr) {
    StaticText3->clear();
    return;
  }
  StaticText3->setText(FromCp932(room->RoomName));
  ListView2->scrollToItem(ListView2->selectedItems().front());
}

void TForm1::ListView2KeyDown(int key) {
  if (IsEnterKey(key)) ShowDetailInformation();
}

void TForm1::ListView2DblClick() {
  if (SelectedRoom() != nullptr) ShowDetailInformation();
}

// Both sort choices: the rows already listed are sorted again.
void TForm1::RadioGroup1Click() {
  const RoomLogEntry* room = SelectedRoom();
  std::string selected = room != nullptr ? room->FileName : std::string();
  SortRooms();
  ShowRooms(selected);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  bool onForums = watched == ListView1->viewport();
  bool onRooms = watched == ListView2->viewport();
  switch (event->type()) {
    case QEvent::KeyPress: {
      int key = static_cast<QKeyEvent*>(event)->key();
      if (watched == ListView1) RunCommand(prompts_, [&] { ListView1KeyDown(key); });
      if (watched == ListView2) RunCommand(prompts_, [&] { ListView2KeyDown(key); });
      break;  // the list gets the key as well
    }
    case QEvent::MouseMove: {
      QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
      if (onForums) ListView1MouseMove(pos);
      if (onRooms) ListView2MouseMove(pos);
      break;
    }
    case QEvent::ToolTip:
      if (onForums || onRooms) {
        auto* list = static_cast<QWidget*>(watched->parent());
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), list->toolTip(), list);
        return true;
      }
      break;
    case QEvent::MouseButtonPress:
      // A click below the rows selects none, as the system's list views do.
      if (onRooms && ListView2->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr)
        ListView2->clearSelection();
      break;
    case QEvent::Shortcut:
      // "&Tarvello 参照" and "Sort &Type" share their access key. The key
      // goes to the first control on the form that claims it: the button.
      if (watched == Button1 || watched == RadioGroup2) {
        Button1->setFocus(Qt::ShortcutFocusReason);
        Button1->animateClick();
        return true;
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (onRooms) {
        Run(&TForm1::ListView2DblClick);
        return true;
      }
      break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace tessik

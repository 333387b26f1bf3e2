// The forum list and the conference-room list: check marks and selection,
// the GoCommand column command, the keys, the hints under the mouse, and the
// two sort choices of the room list, passed on to the model and shown as it
// holds them.

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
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

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

std::optional<size_t> SelectedRow(const QTreeWidget* list) {
  QList<QTreeWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  int row = list->indexOfTopLevelItem(selected.front());
  return row < 0 ? std::nullopt : std::optional<size_t>(static_cast<size_t>(row));
}

// The row under the mouse, if it is one of `count` rows.
std::optional<size_t> RowAt(const QTreeWidget* list, const QPoint& viewportPos, size_t count) {
  int row = list->indexOfTopLevelItem(list->itemAt(viewportPos));
  if (row < 0 || static_cast<size_t>(row) >= count) return std::nullopt;
  return static_cast<size_t>(row);
}

}  // namespace

ForumItem* TForm1::ForumAt(int row) const { return static_cast<ForumItem*>(ListView1->topLevelItem(row)); }

void TForm1::ListView1Change(QTreeWidgetItem* checkedItem) {
  if (checkedItem == nullptr) {
    model_.SelectForum(SelectedRow(ListView1));
    return;
  }
  int row = ListView1->indexOfTopLevelItem(checkedItem);
  if (row >= 0) model_.SetForumChecked(static_cast<size_t>(row), static_cast<ForumItem*>(checkedItem)->IsChecked());
}

void TForm1::ListView1ColumnClick(int column) {
  if (column != 0) return;
  model_.TurnForumOrder();
  ScrollToSelectedForum();
}

void TForm1::ScrollToSelectedForum() {
  if (auto row = model_.Forums().Selected()) ListView1->scrollToItem(ForumAt(static_cast<int>(*row)));
}

// Insert checks every forum, Delete unchecks every one, without loading rooms.
void TForm1::ListView1KeyDown(int key) {
  if (key == Qt::Key_Insert || key == Qt::Key_Delete) model_.CheckAllForums(key == Qt::Key_Insert);
}

void TForm1::ListView1MouseMove(const QPoint& viewportPos) {
  QString hint = QStringLiteral("フォーラム/PATIOの一覧");
  const std::vector<ForumEntry>& forums = model_.Forums().Entries();
  if (auto row = RowAt(ListView1, viewportPos, forums.size()))
    hint += QLatin1Char('|') + FromCp932(ForumLine(forums[*row]));
  SetListHint(ListView1, hint);
}

void TForm1::ListView2MouseMove(const QPoint& viewportPos) {
  QString hint = QStringLiteral("会議室の一覧");
  const std::vector<RoomLogEntry>& rooms = model_.Rooms().Rows();
  if (auto row = RowAt(ListView2, viewportPos, rooms.size()))
    hint += QLatin1Char('|') + FromCp932(Format("%s %s", rooms[*row].FileName.c_str(), rooms[*row].RoomName.c_str()));
  SetListHint(ListView2, hint);
}

// The mouse is over the list, so its new long hint shows at once.
void TForm1::SetListHint(QWidget* list, const QString& hint) {
  QString shown = list->statusTip();
  SetHint(list, hint);
  if (list->statusTip() != shown) ShowHint(list->statusTip());
}

void TForm1::ListView2Change() { model_.SelectRoom(SelectedRow(ListView2)); }

void TForm1::ListView2KeyDown(int key) {
  if (IsEnterKey(key)) ShowDetailInformation();
}

void TForm1::ListView2DblClick() {
  if (model_.Rooms().SelectedRow() != nullptr) ShowDetailInformation();
}

// Both sort choices: the rows already listed are sorted again.
void TForm1::RadioGroup1Click() {
  RoomSortKey key =
      RadioGroup2Items->checkedId() == kByCompactionDate ? RoomSortKey::CompactionDate : RoomSortKey::FileName;
  model_.SetRoomSort(key, static_cast<SortDirection>(RadioGroup1Items->checkedId()));
}

// The rows in the model's order, its selected row selected. The list's own
// notices of these changes are no acts of the user's.
void TForm1::ForumListChanged() {
  QSignalBlocker quiet(ListView1);
  ListView1->headerItem()->setText(
      0, model_.ForumSortAscending() ? QStringLiteral("GoCommand↓") : QStringLiteral("GoCommand↑"));
  ListView1->clear();
  QList<QTreeWidgetItem*> items;
  for (const ForumEntry& entry : model_.Forums().Entries()) items.append(new ForumItem(entry));
  ListView1->addTopLevelItems(items);
  if (auto row = model_.Forums().Selected()) ListView1->setCurrentItem(items[static_cast<qsizetype>(*row)]);
}

void TForm1::ForumChecksChanged() {
  QSignalBlocker quiet(ListView1);
  const std::vector<ForumEntry>& forums = model_.Forums().Entries();
  for (int row = 0; row < ListView1->topLevelItemCount(); ++row)
    ForumAt(row)->SetChecked(forums[static_cast<size_t>(row)].Checked);
}

void TForm1::RoomListChanged() {
  const ForumRooms& rooms = model_.Rooms();
  {
    QSignalBlocker quietType(RadioGroup2Items);
    QSignalBlocker quietOrder(RadioGroup1Items);
    RadioGroup2Items->button(rooms.SortKey() == RoomSortKey::CompactionDate ? kByCompactionDate : kByFileName)
        ->setChecked(true);
    RadioGroup1Items->button(static_cast<int>(rooms.Direction()))->setChecked(true);
  }
  QSignalBlocker quiet(ListView2);
  ListView2->clear();
  QList<QTreeWidgetItem*> items;
  for (const auto& room : rooms.Rows())
    items.append(new QTreeWidgetItem({FromCp932(room.FileName), FromCp932(room.RoomName),
                                      FromCp932(room.LastCompaction), FromCp932(room.LastUpdate)}));
  ListView2->addTopLevelItems(items);
  if (auto row = rooms.Selected()) ListView2->setCurrentItem(items[static_cast<qsizetype>(*row)]);
  SelectedRoomChanged();
}

// The forum whose rooms are listed, above the list; no room is selected yet.
void TForm1::ShownForumChanged() {
  ScrollToSelectedForum();
  StaticText2->setText(FromCp932(model_.CurrentForum()));
  StaticText3->clear();
}

void TForm1::SelectedRoomChanged() {
  const RoomLogEntry* room = model_.Rooms().SelectedRow();
  if (room == nullptr) {
    StaticText3->clear();
    return;
  }
  StaticText3->setText(FromCp932(room->RoomName));
  ListView2->scrollToItem(ListView2->topLevelItem(static_cast<int>(*model_.Rooms().Selected())));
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

#include "widgets/check_list_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace tessik {

CheckListView::CheckListView(QWidget* parent) : ReportListView(parent) {}

QModelIndex CheckListView::CheckBoxAt(const QPoint& viewportPos) const {
  QModelIndex index = indexAt(viewportPos);
  if (!index.isValid() || index.column() != 0 || !(model()->flags(index) & Qt::ItemIsUserCheckable)) return {};
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualRect(index);
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
  return box.contains(viewportPos) ? index : QModelIndex();
}

// A press on a check box is the check box's alone; the release toggles it.
bool CheckListView::PressCheckBox(QMouseEvent* event) {
  pressedBox_ = QPersistentModelIndex();
  if (event->button() != Qt::LeftButton) return false;
  QModelIndex box = CheckBoxAt(event->position().toPoint());
  if (!box.isValid()) return false;
  pressedBox_ = box;
  setFocus(Qt::MouseFocusReason);
  event->accept();
  return true;
}

void CheckListView::mousePressEvent(QMouseEvent* event) {
  if (!PressCheckBox(event)) ReportListView::mousePressEvent(event);
}

void CheckListView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!PressCheckBox(event)) ReportListView::mouseDoubleClickEvent(event);
}

void CheckListView::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressedBox_.isValid()) {
    ReportListView::mouseReleaseEvent(event);
    return;
  }
  QModelIndex box = pressedBox_;
  pressedBox_ = QPersistentModelIndex();
  event->accept();
  if (event->button() != Qt::LeftButton || CheckBoxAt(event->position().toPoint()) != box) return;
  Toggle(box);
}

void CheckListView::keyPressEvent(QKeyEvent* event) {
  QModelIndex current = currentIndex();
  if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier || !current.isValid()) {
    ReportListView::keyPressEvent(event);
    return;
  }
  Toggle(current.siblingAtColumn(0));
  event->accept();
}

void CheckListView::Toggle(const QModelIndex& box) {
  if (!(model()->flags(box) & Qt::ItemIsUserCheckable)) return;
  bool checked = box.data(Qt::CheckStateRole).toInt() == Qt::Checked;
  model()->setData(box, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace tessik

#pragma once
// A report-style list (ReportListView) with check boxes in its first column. A click on a
// check box toggles the mark and leaves the selection alone, as the system's
// list views do; anywhere else a click selects the row.

#include <QPersistentModelIndex>

#include "widgets/report_list_view.h"

namespace tessik {

class CheckListView : public ReportListView {
  Q_OBJECT
 public:
  explicit CheckListView(QWidget* parent = nullptr);

  // The check box of the row at a viewport position; an invalid index when
  // the position is not on one.
  QModelIndex CheckBoxAt(const QPoint& viewportPos) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Space toggles the check box of the current row.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool PressCheckBox(QMouseEvent* event);
  void Toggle(const QModelIndex& box);

  QPersistentModelIndex pressedBox_;
};

}  // namespace tessik

#pragma once
// A report-style list of whole rows. Bringing a row into view scrolls only
// up or down: a click on a wide cell does not push the first columns out of
// sight. A list whose rows were all replaced starts at its left edge.

#include <QTreeWidget>

namespace tessik {

class ReportListView : public QTreeWidget {
  Q_OBJECT
 public:
  explicit ReportListView(QWidget* parent = nullptr);

  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  // QTreeWidget's own goes to QTreeView::scrollTo directly, past the one above.
  void scrollToItem(const QTreeWidgetItem* item, ScrollHint hint = EnsureVisible);
  void reset() override;
};

}  // namespace tessik

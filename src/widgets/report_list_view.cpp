#include "widgets/report_list_view.h"

#include <QScrollBar>

namespace tessik {

ReportListView::ReportListView(QWidget* parent) : QTreeWidget(parent) {}

void ReportListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  const int left = horizontalScrollBar()->value();
  QTreeWidget::scrollTo(index, hint);
  horizontalScrollBar()->setValue(left);
}

void ReportListView::scrollToItem(const QTreeWidgetItem* item, ScrollHint hint) {
  if (item != nullptr) scrollTo(indexFromItem(item), hint);
}

void ReportListView::reset() {
  QTreeWidget::reset();
  horizontalScrollBar()->setValue(0);
}

}  // namespace tessik

#pragma once
// A row of the forum list: an entry's GoCommand and name, and its check box.

#include <QTreeWidgetItem>

#include "hoststore/forum_entry.h"

namespace tessik {

class ForumItem final : public QTreeWidgetItem {
 public:
  explicit ForumItem(const ForumEntry& entry);

  bool IsChecked() const { return checkState(0) == Qt::Checked; }
  void SetChecked(bool checked) { setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); }
};

}  // namespace tessik

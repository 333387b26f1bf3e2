#pragma once
// A row of the forum list: the entry it shows and its check box.

#include <QTreeWidgetItem>

#include "hoststore/forum_entry.h"

namespace tessik {

class ForumItem final : public QTreeWidgetItem {
 public:
  explicit ForumItem(ForumEntry entry);

  // The entry with the check mark as the row shows it.
  ForumEntry Entry() const;
  bool IsChecked() const { return checkState(0) == Qt::Checked; }
  void SetChecked(bool checked) { setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); }

  // The ascending order of the forum list.
  bool operator<(const QTreeWidgetItem& other) const override;

 private:
  ForumEntry entry_;
};

}  // namespace tessik

#include "app/forum_item.h"

#include "app/qt_text.h"

namespace tessik {

ForumItem::ForumItem(ForumEntry entry) : entry_(std::move(entry)) {
  setText(0, FromCp932(entry_.GoCommand));
  setText(1, FromCp932(entry_.Name));
  setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  SetChecked(entry_.Checked);
}

ForumEntry ForumItem::Entry() const {
  ForumEntry entry = entry_;
  entry.Checked = IsChecked();
  return entry;
}

bool ForumItem::operator<(const QTreeWidgetItem& other) const {
  const auto* forum = dynamic_cast<const ForumItem*>(&other);
  if (forum == nullptr) return QTreeWidgetItem::operator<(other);
  return CompareForumEntries(entry_, forum->entry_, true) < 0;
}

}  // namespace tessik

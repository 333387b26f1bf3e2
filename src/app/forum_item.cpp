#include "app/forum_item.h"

#include "app/qt_text.h"

namespace tessik {

ForumItem::ForumItem(const ForumEntry& entry) {
  setText(0, FromCp932(entry.GoCommand));
  setText(1, FromCp932(entry.Name));
  setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  SetChecked(entry.Checked);
}

}  // namespace tessik

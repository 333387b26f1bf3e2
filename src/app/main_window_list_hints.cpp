// The hints of the two lists when their rows are rebuilt: a hint about a row
// that is gone must not stay in the status bar.

#include <QCursor>
#include <QStatusBar>
#include <QTreeWidget>

#include "app/main_window.h"

namespace tessik {

// Over the list, the hint is that of the row now under the mouse, if any.
// Elsewhere the list's hint becomes its plain one, and the status bar, when
// it still shows the gone row, is emptied; any other text stays.
void TForm1::RefreshListHint(QTreeWidget* list, void (TForm1::*mouseMove)(const QPoint&)) {
  QWidget* viewport = list->viewport();
  const QPoint mouse = viewport->mapFromGlobal(QCursor::pos());
  if (viewport->isVisible() && viewport->rect().contains(mouse)) {
    (this->*mouseMove)(mouse);
    return;
  }
  const QString shown = StatusBar1->currentMessage();
  const bool showsTheList = shown == list->statusTip();
  (this->*mouseMove)(QPoint(-1, -1));
  if (showsTheList)
    StatusBar1->clearMessage();
  else
    StatusBar1->showMessage(shown);
}

}  // namespace tessik

#pragma once
// Hints: the text before a "|" is the tooltip shown beside the mouse, the text
// after it goes to the status bar. A hint without "|" serves as both. Menu
// items have no tooltip; their hint goes to the status bar while highlighted.

#include <QString>

class QAction;
class QWidget;

namespace tessik {

struct HintParts {
  QString tooltip;
  QString status;
};

HintParts SplitHint(const QString& hint);

void SetHint(QWidget* widget, const QString& hint);
void SetHint(QAction* item, const QString& hint);

}  // namespace tessik

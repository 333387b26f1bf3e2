#include "app/hint_text.h"

#include <QAction>
#include <QWidget>

namespace tessik {

HintParts SplitHint(const QString& hint) {
  qsizetype bar = hint.indexOf(QLatin1Char('|'));
  if (bar < 0) return {hint, hint};
  return {hint.left(bar), hint.mid(bar + 1)};
}

void SetHint(QWidget* widget, const QString& hint) {
  HintParts parts = SplitHint(hint);
  widget->setToolTip(parts.tooltip);
  widget->setStatusTip(parts.status);
}

void SetHint(QAction* item, const QString& hint) { item->setStatusTip(SplitHint(hint).status); }

}  // namespace tessik

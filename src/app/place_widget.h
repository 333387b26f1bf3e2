#pragma once
// Puts a control of a fixed-layout window at its place, with its name and hint.

#include <QRect>
#include <QString>

#include "app/hint_text.h"

namespace tessik {

template <typename Widget>
Widget* Place(Widget* widget, const QString& name, const QRect& where, const QString& hint = {}) {
  widget->setObjectName(name);
  widget->setGeometry(where);
  if (!hint.isEmpty()) SetHint(widget, hint);
  return widget;
}

}  // namespace tessik

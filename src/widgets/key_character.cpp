#include "widgets/key_character.h"

#include <QKeyEvent>

namespace tessik {

QChar KeyCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (mods & (Qt::AltModifier | Qt::MetaModifier)) return {};
  const int key = event.key();
  switch (key) {
    case Qt::Key_Backspace: return QChar(8);
    case Qt::Key_Tab: return QChar(9);
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Escape: return QChar(27);
    case Qt::Key_Delete: return {};
    default: break;
  }
  if (mods & Qt::ControlModifier) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QChar(key - Qt::Key_A + 1);
    if (key == Qt::Key_BracketLeft) return QChar(27);
    if (key == Qt::Key_Backslash) return QChar(28);
    if (key == Qt::Key_BracketRight) return QChar(29);
    return {};
  }
  const QString text = event.text();
  if (text.isEmpty()) return {};
  const QChar c = text.at(0);
  if (c.unicode() < 0x20 || c.unicode() == 0x7F) return {};
  return c;
}

}  // namespace tessik

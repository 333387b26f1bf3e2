#pragma once
// The character that a key press types, as the fields see characters: Enter
// is CR, Backspace is 8, Escape is 27 and Ctrl with a letter gives its control
// code (Ctrl+A is 1, Ctrl+V is 22); Delete, the arrows, function keys and
// anything with Alt type nothing.

#include <QChar>

class QKeyEvent;

namespace tessik {

// A null character when the key types none.
QChar KeyCharacter(const QKeyEvent& event);

}  // namespace tessik

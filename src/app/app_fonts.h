#pragma once
// The program's two Japanese faces, 12 pixels high: the proportional gothic of
// the windows and the fixed-pitch gothic of the lists, the caption fields above
// the room list and the count panel. fontconfig does not mark CJK fonts as
// fixed-pitch, so the families are named one by one. The IPA gothics come
// first: their widths and line heights match the faces the window's layout
// was measured in, so every caption fits its control.

#include <QFont>

namespace tessik {

QFont ProportionalFont();
QFont FixedPitchFont();

// The numeric entry fields' face: the proportional one at the largest pixel
// size whose digits are at most 6 pixels wide, as the form face's were. The
// fields' widths were laid out for such digits, seven of them with their two
// separators ("9,999,999") to a field.
QFont NumericFieldFont();

}  // namespace tessik

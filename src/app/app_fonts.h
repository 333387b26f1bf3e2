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

}  // namespace tessik

#pragma once
// The pictures of the main menu's items (the image list ImageList1) and the
// glyphs of the buttons, taken from the style's standard icons, each looked
// up when it is first drawn.

#include <QIcon>

namespace tessik {

// Image `index` of the menu image list:
//   0 host folder, 1 detail information, 2 save, 3 save all, 4 version,
//   5 help text, 6 bulk detail list, 7 detail list under conditions.
QIcon MenuImage(int index);

QIcon CloseGlyph();
QIcon OkGlyph();
QIcon CancelGlyph();

}  // namespace tessik

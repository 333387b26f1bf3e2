#pragma once
// Where a field places its text across and down its width and height.

namespace tessik {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

enum TVertAlignment { taTopJustify, taBottomJustify, taVCenter };

}  // namespace tessik

#include "spacemap/map_rect.h"

namespace tessik {

MapRect MapRect::Deflated(double by) const {
  if (width <= 2 * by || height <= 2 * by) return {x + width / 2, y + height / 2, 0, 0};
  return {x + by, y + by, width - 2 * by, height - 2 * by};
}

}  // namespace tessik

#pragma once
// The squarified treemap of Bruls, Huizing and van Wijk: rectangles whose
// areas are proportional to given weights, laid in rows along the shorter
// side of the space left, a row closed as soon as another rectangle would make
// its worst aspect ratio worse.

#include <vector>

#include "spacemap/map_rect.h"

namespace tessik {

// One rectangle per weight, in the order of the weights, together filling
// `bounds` exactly. The weights should come largest first (the rows assume
// it). A weight of 0 or less gets an empty rectangle at the bounds' corner.
std::vector<MapRect> Squarify(const std::vector<double>& weights, const MapRect& bounds);

}  // namespace tessik

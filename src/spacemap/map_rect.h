#pragma once
// A rectangle of the space map, in pixels from the top left, with fractions:
// the layout keeps areas exact and rounds only when it is drawn.

namespace tessik {

struct MapRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
  double Area() const { return width * height; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(double px, double py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }
  // Smaller by `by` on every side; empty (at the centre) when too small for it.
  MapRect Deflated(double by) const;
};

}  // namespace tessik

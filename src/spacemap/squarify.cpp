#include "spacemap/squarify.h"

#include <algorithm>
#include <limits>

namespace tessik {
namespace {

// The worst aspect ratio in a row of rectangles whose areas add up to `sum`,
// laid along a side of length `side`.
double WorstRatio(double sum, double smallest, double largest, double side) {
  const double side2 = side * side;
  const double sum2 = sum * sum;
  return std::max(side2 * largest / sum2, sum2 / (side2 * smallest));
}

struct Row {
  size_t begin = 0;
  double sum = 0;
  double smallest = std::numeric_limits<double>::infinity();
  double largest = 0;

  Row With(double area) const { return {begin, sum + area, std::min(smallest, area), std::max(largest, area)}; }
};

class Squarifier {
 public:
  Squarifier(std::vector<MapRect>& rects, const std::vector<size_t>& items, const std::vector<double>& areas,
             const MapRect& bounds)
      : rects_(rects), items_(items), areas_(areas), free_(bounds) {}

  void Run() {
    Row row;
    for (size_t k = 0; k < areas_.size(); ++k) {
      const double side = std::min(free_.width, free_.height);
      Row grown = row.With(areas_[k]);
      if (k > row.begin && WorstRatio(grown.sum, grown.smallest, grown.largest, side) >
                               WorstRatio(row.sum, row.smallest, row.largest, side)) {
        LayRow(row, k, false);
        row = Row{k}.With(areas_[k]);
      } else {
        row = grown;
      }
    }
    LayRow(row, areas_.size(), true);
  }

 private:
  // The row becomes a strip along the shorter side of the free space, its
  // rectangles placed by their running sums so that the last one ends exactly
  // at the strip's end. The last row takes all that is left.
  void LayRow(const Row& row, size_t end, bool last) {
    const bool column = free_.width >= free_.height;
    const double length = column ? free_.height : free_.width;
    const double room = column ? free_.width : free_.height;
    const double thickness = last ? room : std::min(room, row.sum / length);
    const double origin = column ? free_.y : free_.x;
    double running = 0;
    double start = origin;
    for (size_t k = row.begin; k < end; ++k) {
      running += areas_[k];
      const double stop = k + 1 == end ? origin + length : origin + length * (running / row.sum);
      MapRect& rect = rects_[items_[k]];
      if (column)
        rect = {free_.x, start, thickness, stop - start};
      else
        rect = {start, free_.y, stop - start, thickness};
      start = stop;
    }
    if (column) {
      free_.x += thickness;
      free_.width = last ? 0 : free_.width - thickness;
    } else {
      free_.y += thickness;
      free_.height = last ? 0 : free_.height - thickness;
    }
  }

  std::vector<MapRect>& rects_;
  const std::vector<size_t>& items_;
  const std::vector<double>& areas_;
  MapRect free_;
};

}  // namespace

std::vector<MapRect> Squarify(const std::vector<double>& weights, const MapRect& bounds) {
  std::vector<MapRect> rects(weights.size(), MapRect{bounds.x, bounds.y, 0, 0});
  std::vector<size_t> items;
  double total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] > 0) {
      items.push_back(i);
      total += weights[i];
    }
  }
  if (items.empty() || bounds.IsEmpty()) return rects;

  const double scale = bounds.Area() / total;
  std::vector<double> areas;
  areas.reserve(items.size());
  for (size_t i : items) areas.push_back(weights[i] * scale);
  Squarifier(rects, items, areas, bounds).Run();
  return rects;
}

}  // namespace tessik

#include "spacemap/squarify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace tessik {
namespace {

constexpr double kEpsilon = 1e-6;

double AspectRatio(const MapRect& r) { return std::max(r.width / r.height, r.height / r.width); }

bool Inside(const MapRect& inner, const MapRect& outer) {
  return inner.x >= outer.x - kEpsilon && inner.y >= outer.y - kEpsilon && inner.Right() <= outer.Right() + kEpsilon &&
         inner.Bottom() <= outer.Bottom() + kEpsilon;
}

bool Overlap(const MapRect& a, const MapRect& b) {
  return std::min(a.Right(), b.Right()) - std::max(a.x, b.x) > kEpsilon &&
         std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y) > kEpsilon;
}

std::vector<double> Descending(std::vector<double> weights) {
  std::sort(weights.rbegin(), weights.rend());
  return weights;
}

std::vector<double> RandomWeights(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::lognormal_distribution<double> size(10, 2);
  std::vector<double> weights(count);
  for (auto& w : weights) w = std::floor(size(random)) + 1;
  return Descending(weights);
}

struct Case {
  const char* name;
  std::vector<double> weights;
  MapRect bounds;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  std::string name = param.param.name;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

class SquarifyInvariants : public ::testing::TestWithParam<Case> {};

// Every rectangle inside the bounds, none overlapping another, together
// filling the bounds, each area in proportion to its weight.
TEST_P(SquarifyInvariants, FillTheBoundsInProportionWithoutOverlap) {
  const Case& c = GetParam();
  std::vector<MapRect> rects = Squarify(c.weights, c.bounds);
  ASSERT_EQ(rects.size(), c.weights.size());
  const double total = std::accumulate(c.weights.begin(), c.weights.end(), 0.0);
  double covered = 0;
  for (size_t i = 0; i < rects.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Inside(rects[i], c.bounds));
    EXPECT_NEAR(rects[i].Area() / c.bounds.Area(), c.weights[i] / total, 1e-9);
    covered += rects[i].Area();
    for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(Overlap(rects[i], rects[j])) << i << " and " << j;
  }
  EXPECT_NEAR(covered, c.bounds.Area(), c.bounds.Area() * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SquarifyInvariants,
                         ::testing::Values(Case{"one", {5}, {10, 20, 300, 100}},
                                           Case{"paper", {6, 6, 4, 3, 2, 2, 1}, {0, 0, 6, 4}},
                                           Case{"equal", std::vector<double>(16, 1), {0, 0, 400, 400}},
                                           Case{"tall", Descending({500, 1, 1, 1, 30, 30, 7}), {0, 0, 40, 900}},
                                           Case{"one giant", Descending({1e9, 1, 1, 1, 1}), {0, 0, 800, 600}},
                                           Case{"random", RandomWeights(300, 7), {3.5, 7.25, 1021, 687}}),
                         CaseName);

// The worked example of the squarified layout: 6, 6, 4, 3, 2, 2, 1 in a 6 × 4
// rectangle gives rows whose worst aspect ratio stays under 3, where slicing
// the same areas in strips goes past 10.
TEST(Squarify, RowsKeepRectanglesNearSquare) {
  std::vector<MapRect> rects = Squarify({6, 6, 4, 3, 2, 2, 1}, {0, 0, 6, 4});
  EXPECT_NEAR(rects[0].width, 3, kEpsilon);  // the first row: two 3 × 2 rectangles on the left
  EXPECT_NEAR(rects[0].height, 2, kEpsilon);
  EXPECT_NEAR(rects[1].x, 0, kEpsilon);
  for (const auto& r : rects) EXPECT_LT(AspectRatio(r), 3);

  std::vector<MapRect> many = Squarify(RandomWeights(2000, 3), {0, 0, 1000, 700});
  std::vector<double> ratios;
  for (const auto& r : many) ratios.push_back(AspectRatio(r));
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  EXPECT_LT(ratios[ratios.size() / 2], 2.0);
}

TEST(Squarify, WeightsWithoutValueTakeNoArea) {
  std::vector<MapRect> rects = Squarify({10, 0, 5, -3}, {0, 0, 30, 10});
  EXPECT_TRUE(rects[1].IsEmpty());
  EXPECT_TRUE(rects[3].IsEmpty());
  EXPECT_NEAR(rects[0].Area() + rects[2].Area(), 300, kEpsilon);

  for (const auto& r : Squarify({0, 0}, {0, 0, 30, 10})) EXPECT_TRUE(r.IsEmpty());
  for (const auto& r : Squarify({1, 2}, {0, 0, 0, 10})) EXPECT_TRUE(r.IsEmpty());
}

TEST(Squarify, SameWeightsSameRectangles) {
  std::vector<double> weights = RandomWeights(500, 11);
  std::vector<MapRect> first = Squarify(weights, {0, 0, 640, 480});
  std::vector<MapRect> second = Squarify(weights, {0, 0, 640, 480});
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].x, second[i].x);
    EXPECT_EQ(first[i].y, second[i].y);
    EXPECT_EQ(first[i].width, second[i].width);
    EXPECT_EQ(first[i].height, second[i].height);
  }
}

}  // namespace
}  // namespace tessik

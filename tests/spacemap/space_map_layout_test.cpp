#include "spacemap/space_map_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace tessik {
namespace {

constexpr double kEpsilon = 1e-6;

bool Inside(const MapRect& inner, const MapRect& outer) {
  return inner.x >= outer.x - kEpsilon && inner.y >= outer.y - kEpsilon && inner.Right() <= outer.Right() + kEpsilon &&
         inner.Bottom() <= outer.Bottom() + kEpsilon;
}

bool Overlap(const MapRect& a, const MapRect& b) {
  return std::min(a.Right(), b.Right()) - std::max(a.x, b.x) > kEpsilon &&
         std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y) > kEpsilon;
}

// A log of `forum` that frees `clusters` whole clusters of 4096 bytes.
DetailRow Log(const std::string& forum, const std::string& file, int64_t clusters, int64_t extra = 100) {
  DetailRow row;
  row.Forum = forum;
  row.FileLabel = forum + " " + file;
  row.Path = "/log/" + forum + "/" + file;
  row.ClusterSize = 4096;
  row.RetainedBytes = 4096 * 10 + 10;
  row.FileSize = row.RetainedBytes + clusters * 4096 + extra;
  return row;
}

std::vector<DetailRow> ManyLogs(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::lognormal_distribution<double> clusters(2, 1.5);
  std::uniform_int_distribution<int> forum(0, 6);
  std::vector<DetailRow> rows;
  for (size_t i = 0; i < count; ++i) {
    // One log in five frees no cluster.
    int64_t freed = i % 5 == 0 ? 0 : static_cast<int64_t>(clusters(random)) + 1;
    rows.push_back(Log("F" + std::to_string(forum(random)), "MES_" + std::to_string(i) + ".LOG", freed));
  }
  return rows;
}

TEST(FreedBytes, WholeClustersTimesTheClusterSize) {
  struct Case {
    int64_t size, retained, cluster, freed;
  };
  for (const Case& c : {Case{10000, 9000, 4096, 0}, Case{10000, 5000, 4096, 4096}, Case{10000, 10000, 4096, 0},
                        Case{5000, 10000, 4096, 0}, Case{100000, 10, 0, 98304}, Case{1 << 20, 0, 512, 1 << 20}}) {
    DetailRow row;
    row.FileSize = c.size;
    row.RetainedBytes = c.retained;
    row.ClusterSize = c.cluster;
    EXPECT_EQ(row.FreedBytes(), c.freed) << c.size << " " << c.retained << " " << c.cluster;
  }
}

// Forum frames in proportion to what their logs free, logs in proportion
// within their forum's inner space; every rectangle inside its parent, none
// overlapping another.
TEST(SpaceMapLayout, NestedRectanglesInProportionWithoutOverlap) {
  std::vector<DetailRow> rows = ManyLogs(400, 5);
  const MapRect bounds{4, 22, 900, 600};
  SpaceMapLayout layout = LayOutSpaceMap(rows, bounds);

  int64_t total = 0;
  for (const auto& row : rows) total += row.FreedBytes();
  ASSERT_GT(total, 0);
  EXPECT_EQ(layout.freedBytes, total);
  EXPECT_EQ(layout.logCount, 400u);
  EXPECT_EQ(layout.logsWithGain, 320u);

  size_t laidOut = 0;
  for (size_t f = 0; f < layout.forums.size(); ++f) {
    const MapForumBox& forum = layout.forums[f];
    SCOPED_TRACE(forum.forum);
    EXPECT_TRUE(Inside(forum.frame, bounds));
    EXPECT_TRUE(Inside(forum.inner, forum.frame));
    EXPECT_TRUE(Inside(forum.title, forum.frame));
    EXPECT_FALSE(Overlap(forum.title, forum.inner));
    EXPECT_NEAR(forum.frame.Area() / bounds.Area(), static_cast<double>(forum.freedBytes) / total, 1e-9);
    for (size_t g = f + 1; g < layout.forums.size(); ++g) EXPECT_FALSE(Overlap(forum.frame, layout.forums[g].frame));

    for (size_t i = 0; i < forum.logs.size(); ++i) {
      const MapLogBox& log = forum.logs[i];
      EXPECT_EQ(rows[log.row].Forum, forum.forum);
      EXPECT_TRUE(Inside(log.rect, forum.inner));
      EXPECT_NEAR(log.rect.Area() / forum.inner.Area(),
                  static_cast<double>(rows[log.row].FreedBytes()) / forum.freedBytes, 1e-9);
      for (size_t j = i + 1; j < forum.logs.size(); ++j) EXPECT_FALSE(Overlap(log.rect, forum.logs[j].rect));
    }
    laidOut += forum.logs.size();
  }
  EXPECT_EQ(laidOut, layout.logsWithGain);
}

// The rectangles follow the rows, not their order: the list's sort never
// moves the map.
TEST(SpaceMapLayout, SameRowsSameRectanglesInAnyOrder) {
  std::vector<DetailRow> rows = ManyLogs(300, 9);
  // Ties in size are broken by label, so equal logs keep their places too.
  rows.push_back(Log("F1", "AR_00001.LOG", 3));
  rows.push_back(Log("F1", "AR_00002.LOG", 3));
  std::vector<DetailRow> shuffled = rows;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(1));

  auto rectsByPath = [](const std::vector<DetailRow>& input) {
    std::map<std::string, MapRect> rects;
    for (const auto& forum : LayOutSpaceMap(input, {0, 0, 800, 500}).forums)
      for (const auto& log : forum.logs) rects[input[log.row].Path] = log.rect;
    return rects;
  };
  auto first = rectsByPath(rows);
  auto second = rectsByPath(shuffled);
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [path, rect] : first) {
    const MapRect& other = second.at(path);
    EXPECT_EQ(rect.x, other.x) << path;
    EXPECT_EQ(rect.y, other.y) << path;
    EXPECT_EQ(rect.width, other.width) << path;
    EXPECT_EQ(rect.height, other.height) << path;
  }
}

TEST(SpaceMapLayout, LogsAndForumsWithoutGainTakeNoAreaAndAreCounted) {
  std::vector<DetailRow> rows = {Log("BIG", "MES_01.LOG", 50), Log("BIG", "MES_02.LOG", 0),
                                 Log("NONE", "MES_01.LOG", 0), Log("SMALL", "MES_01.LOG", 1),
                                 Log("NONE", "MES_02.LOG", 0, -5000)};
  SpaceMapLayout layout = LayOutSpaceMap(rows, {0, 0, 400, 300});
  ASSERT_EQ(layout.forums.size(), 2u);
  EXPECT_EQ(layout.forums[0].forum, "BIG");
  EXPECT_EQ(layout.forums[0].logCount, 2u);
  EXPECT_EQ(layout.forums[0].logsWithGain, 1u);
  EXPECT_EQ(layout.forums[1].forum, "SMALL");
  EXPECT_EQ(layout.forumsWithoutGain, std::vector<std::string>{"NONE"});
  EXPECT_EQ(layout.logCount, 5u);
  EXPECT_EQ(layout.logsWithGain, 2u);
  EXPECT_EQ(layout.freedBytes, 51 * 4096);
}

TEST(SpaceMapLayout, SmallFramesKeepNoTitleBand) {
  std::vector<DetailRow> rows = {Log("BIG", "MES_01.LOG", 10000), Log("TINY", "MES_01.LOG", 1)};
  SpaceMapLayout layout = LayOutSpaceMap(rows, {0, 0, 600, 400});
  ASSERT_EQ(layout.forums.size(), 2u);
  EXPECT_FALSE(layout.forums[0].title.IsEmpty());
  EXPECT_TRUE(layout.forums[1].title.IsEmpty());
  EXPECT_TRUE(Inside(layout.forums[1].logs[0].rect, layout.forums[1].frame));

  SpaceMapLayout nothing = LayOutSpaceMap({}, {0, 0, 600, 400});
  EXPECT_TRUE(nothing.forums.empty());
  EXPECT_EQ(nothing.freedBytes, 0);
  SpaceMapLayout noRoom = LayOutSpaceMap(rows, {0, 0, 0, 0});
  for (const auto& forum : noRoom.forums)
    for (const auto& log : forum.logs) EXPECT_TRUE(log.rect.IsEmpty());
}

}  // namespace
}  // namespace tessik

#include "spacemap/space_map_layout.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "spacemap/squarify.h"

namespace tessik {
namespace {

struct ForumGroup {
  std::string forum;
  int64_t freedBytes = 0;
  size_t logCount = 0;
  std::vector<size_t> rows;  // the rows that free space
};

// Groups the rows by forum, each group's logs largest first; ties go by label
// and path, so the input order never matters.
std::vector<ForumGroup> GroupByForum(const std::vector<DetailRow>& rows) {
  std::map<std::string, ForumGroup> groups;
  for (size_t i = 0; i < rows.size(); ++i) {
    ForumGroup& group = groups[rows[i].Forum];
    group.forum = rows[i].Forum;
    ++group.logCount;
    int64_t freed = rows[i].FreedBytes();
    if (freed <= 0) continue;
    group.freedBytes += freed;
    group.rows.push_back(i);
  }
  std::vector<ForumGroup> ordered;
  for (auto& [name, group] : groups) {
    auto key = [&rows](size_t i) {
      return std::make_tuple(-rows[i].FreedBytes(), std::cref(rows[i].FileLabel), std::cref(rows[i].Path));
    };
    std::stable_sort(group.rows.begin(), group.rows.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
    ordered.push_back(std::move(group));
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const ForumGroup& a, const ForumGroup& b) { return a.freedBytes > b.freedBytes; });
  return ordered;
}

// The frame keeps a border; a frame tall enough also keeps a band for the name.
void PlaceTitleAndInner(MapForumBox& box, const MapSpacing& spacing) {
  MapRect inside = box.frame.Deflated(spacing.border);
  if (inside.height > spacing.titleHeight * 2 && inside.width > spacing.titleHeight * 2) {
    box.title = {inside.x, inside.y, inside.width, spacing.titleHeight};
    box.inner = {inside.x, inside.y + spacing.titleHeight, inside.width, inside.height - spacing.titleHeight};
  } else {
    box.title = {inside.x, inside.y, 0, 0};
    box.inner = inside.IsEmpty() ? box.frame : inside;
  }
}

std::vector<double> Weights(const std::vector<DetailRow>& rows, const std::vector<size_t>& indexes) {
  std::vector<double> weights;
  weights.reserve(indexes.size());
  for (size_t i : indexes) weights.push_back(static_cast<double>(rows[i].FreedBytes()));
  return weights;
}

}  // namespace

SpaceMapLayout LayOutSpaceMap(const std::vector<DetailRow>& rows, const MapRect& bounds, const MapSpacing& spacing) {
  SpaceMapLayout layout;
  layout.bounds = bounds;
  layout.logCount = rows.size();

  std::vector<ForumGroup> groups = GroupByForum(rows);
  std::vector<double> forumWeights;
  for (const auto& group : groups) {
    layout.freedBytes += group.freedBytes;
    layout.logsWithGain += group.rows.size();
    if (group.freedBytes > 0)
      forumWeights.push_back(static_cast<double>(group.freedBytes));
    else
      layout.forumsWithoutGain.push_back(group.forum);
  }

  std::vector<MapRect> frames = Squarify(forumWeights, bounds);
  for (size_t f = 0; f < frames.size(); ++f) {
    const ForumGroup& group = groups[f];
    MapForumBox box;
    box.forum = group.forum;
    box.frame = frames[f];
    box.freedBytes = group.freedBytes;
    box.logCount = group.logCount;
    box.logsWithGain = group.rows.size();
    PlaceTitleAndInner(box, spacing);
    std::vector<MapRect> rects = Squarify(Weights(rows, group.rows), box.inner);
    box.logs.reserve(rects.size());
    for (size_t k = 0; k < rects.size(); ++k) box.logs.push_back({group.rows[k], rects[k]});
    layout.forums.push_back(std::move(box));
  }
  return layout;
}

}  // namespace tessik

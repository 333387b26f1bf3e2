#pragma once
// The space map of a detail list: a treemap of the space compaction would
// give back, a framed group per forum (the label's folder) and in it a
// rectangle per log whose area is the bytes of the whole clusters the log
// would free (DetailRow::FreedBytes). Logs that free no cluster take no area.
// The same rows give the same rectangles, in whatever order they come.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/detail_row.h"
#include "spacemap/map_rect.h"

namespace tessik {

struct MapLogBox {
  size_t row = 0;  // index into the rows laid out
  MapRect rect;
};

struct MapForumBox {
  std::string forum;  // relative folder (CP932)
  MapRect frame;      // the group's area, proportional to its freed bytes
  MapRect title;      // the band for its name inside the frame; empty when too small
  MapRect inner;      // where its logs lie
  int64_t freedBytes = 0;
  size_t logCount = 0;
  size_t logsWithGain = 0;
  std::vector<MapLogBox> logs;  // largest first
};

struct SpaceMapLayout {
  MapRect bounds;
  std::vector<MapForumBox> forums;             // largest first; only forums that free space
  std::vector<std::string> forumsWithoutGain;  // forums whose logs free nothing
  int64_t freedBytes = 0;
  size_t logCount = 0;
  size_t logsWithGain = 0;
};

struct MapSpacing {
  double border = 2;        // between a frame and what it holds
  double titleHeight = 15;  // the band of a forum's name
};

SpaceMapLayout LayOutSpaceMap(const std::vector<DetailRow>& rows, const MapRect& bounds,
                              const MapSpacing& spacing = {});

}  // namespace tessik

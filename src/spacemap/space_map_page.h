#pragma once
// A whole picture of the space map, as the window paints it and the SVG
// writer writes it: a header line with the totals, the map, and a bottom band
// with the legend of the colours and the footnote on the logs without area.
// Texts are CP932; their widths are estimated from their bytes (a half-width
// character is one byte, a full-width one two), which both drawings share.

#include <string>
#include <vector>

#include "platform/date_time.h"
#include "reports/detail_row.h"
#include "spacemap/compaction_age.h"
#include "spacemap/map_rect.h"
#include "spacemap/space_map_layout.h"

namespace tessik {

struct PageMetrics {
  double fontSize = 11;    // pixels, for labels, legend and footnote
  double lineHeight = 18;  // of the header line, the legend and the footnote
  double margin = 4;
};

// One piece of the legend: a swatch (empty for a text alone) and its text,
// whose left end is at textX on the legend line.
struct LegendItem {
  MapRect swatch;
  MapColour colour;
  std::string text;
  double textX = 0;
};

struct SpaceMapPage {
  double width = 0;
  double height = 0;
  PageMetrics metrics;
  MapRect headerBand;
  std::string headerText;
  MapRect mapArea;
  SpaceMapLayout layout;
  CompactionAgeScale scale;
  MapRect legendBand;
  std::vector<LegendItem> legend;
  MapRect footnoteBand;  // empty without a footnote
  std::string footnote;
};

SpaceMapPage PlanSpaceMapPage(const std::vector<DetailRow>& rows, double width, double height, const DateTime& now,
                              const PageMetrics& metrics = {});

// The width a text takes at a font size, estimated from its bytes.
double EstimatedTextWidth(const std::string& cp932, double fontSize);

// The map's mark for a log with duplicated or unsorted articles, told in its
// legend. (The "*" of the detail list's gain column means another thing.)
inline constexpr char kIrregularMark[] = "!";

// What a log's rectangle is labelled with: its file name, and its room name
// without the blanks that pad it.
std::string MapFileLabel(const DetailRow& row);
std::string MapRoomLabel(const DetailRow& row);
// The file name with the mark after a blank when the log is irregular.
std::string MarkedFileLabel(const DetailRow& row);

// The tip over a log: forum, file, room, size, predicted gain and last
// compaction as the detail list shows them, one line each.
std::vector<std::string> MapTipLines(const DetailRow& row);

// A number of bytes with thousands separators ("1,234,567").
std::string ThousandsText(int64_t value);

}  // namespace tessik

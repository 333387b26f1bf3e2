#pragma once
// The space map as an SVG document (UTF-8 text), written without any drawing
// library so that a script can make the picture on a machine with no display.
// Every log's rectangle carries its tip as a <title>.

#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"
#include "reports/detail_row.h"
#include "spacemap/space_map_page.h"

namespace tessik {

// The page planned from the same rows.
std::string SpaceMapSvg(const std::vector<DetailRow>& rows, const SpaceMapPage& page);

// The rows laid out on a page of width × height pixels, aged as of `now`.
std::string SpaceMapSvg(const std::vector<DetailRow>& rows, int width, int height, const DateTime& now);

// UTF-8 text as XML character data or an attribute value: markup characters
// escaped, and control characters that XML does not allow as U+FFFD.
std::string XmlText(std::string_view utf8);

}  // namespace tessik

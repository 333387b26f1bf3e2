#pragma once
// The form a subcommand writes its report in: "--format text|csv|json", and
// for the detail lists "svg", the space map, drawn "--size WxH" pixels.

#include <string>

#include "cli/argument_reader.h"

namespace tessik {

enum class ReportForm { kText, kCsv, kJson, kSvg };

struct MapSize {
  int width = 1200;
  int height = 800;
};

// The largest side a map may have: a typo in --size must not make a file
// of gigabytes.
inline constexpr int kLargestMapSide = 20000;

struct OutputForm {
  ReportForm form = ReportForm::kText;
  MapSize mapSize;  // the SVG's, with kSvg
};

// Whether the subcommand's rows make a space map.
enum class SpaceMapOffer { kNone, kSpaceMap };

// Reads --format (text when not given) and --size. An unknown form, svg
// where there is no map, --size without svg and a size that is no WxH in
// 1..kLargestMapSide are usage errors.
OutputForm ReadOutputForm(ArgumentReader& reader, SpaceMapOffer offer);

// The usage's paragraph on --format and --size (UTF-8).
std::string OutputFormUsage();

}  // namespace tessik

#include "spacemap/space_map_svg.h"

#include "text/codec.h"
#include "text/format.h"

namespace tessik {
namespace {

constexpr const char* kFontFamily = "'Noto Sans CJK JP', 'IPAPGothic', 'VL PGothic', sans-serif";
constexpr const char* kTextColour = "#202020";
constexpr const char* kFrameFill = "#e4e4ea";
constexpr const char* kFrameStroke = "#505058";
constexpr double kLabelPadding = 3;

std::string Number(double value) {
  std::string text = Format("%.2f", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string RectAttributes(const MapRect& rect) {
  return "x=\"" + Number(rect.x) + "\" y=\"" + Number(rect.y) + "\" width=\"" + Number(rect.width) + "\" height=\"" +
         Number(rect.height) + "\"";
}

std::string Text(double x, double baseline, const std::string& cp932, const std::string& extra = {}) {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(baseline) + "\"" + extra + ">" + XmlText(Cp932ToUtf8(cp932)) +
         "</text>\n";
}

double Baseline(const MapRect& line, double fontSize) { return line.y + (line.height + fontSize * 0.8) / 2; }

bool Fits(const std::string& cp932, double width, double fontSize) {
  return EstimatedTextWidth(cp932, fontSize) + 2 * kLabelPadding <= width;
}

std::string Tip(const DetailRow& row) {
  std::string tip;
  for (const auto& line : MapTipLines(row)) tip += (tip.empty() ? "" : "\n") + Cp932ToUtf8(line);
  return "<title>" + XmlText(tip) + "</title>";
}

// A log's rectangle, its tip, and what of its labels fits: the file name,
// then the room name on a second line; the mark alone for an irregular log
// too narrow for its name.
std::string LogBox(const DetailRow& row, const MapLogBox& box, const SpaceMapPage& page) {
  const double fontSize = page.metrics.fontSize;
  const MapRect& r = box.rect;
  std::string svg = "<g>" + Tip(row) + "<rect " + RectAttributes(r) + " fill=\"" + HexColour(page.scale.ColourOf(row)) +
                    "\" stroke=\"#ffffff\" stroke-width=\"0.6\"/>\n";
  const double lineStep = fontSize + 2;
  if (r.height >= lineStep + 2 * kLabelPadding) {
    std::string file = MarkedFileLabel(row);
    if (Fits(file, r.width, fontSize)) {
      svg += Text(r.x + kLabelPadding, r.y + kLabelPadding + fontSize * 0.9, file);
      std::string room = MapRoomLabel(row);
      if (!room.empty() && r.height >= 2 * lineStep + 2 * kLabelPadding && Fits(room, r.width, fontSize))
        svg += Text(r.x + kLabelPadding, r.y + kLabelPadding + lineStep + fontSize * 0.9, room);
    } else if (row.Irregular && Fits(kIrregularMark, r.width, fontSize)) {
      svg += Text(r.x + kLabelPadding, r.y + kLabelPadding + fontSize * 0.9, kIrregularMark);
    }
  }
  return svg + "</g>\n";
}

std::string ForumGroup(const std::vector<DetailRow>& rows, const MapForumBox& forum, const SpaceMapPage& page) {
  const double fontSize = page.metrics.fontSize;
  std::string svg = "<g>\n<rect " + RectAttributes(forum.frame) + " fill=\"" + kFrameFill + "\" stroke=\"" +
                    kFrameStroke + "\" stroke-width=\"1\"/>\n";
  if (!forum.title.IsEmpty() && Fits(forum.forum, forum.title.width, fontSize))
    svg += Text(forum.title.x + 2, Baseline(forum.title, fontSize), forum.forum, " font-weight=\"bold\"");
  for (const auto& box : forum.logs) svg += LogBox(rows[box.row], box, page);
  return svg + "</g>\n";
}

std::string Legend(const SpaceMapPage& page) {
  const double fontSize = page.metrics.fontSize;
  const double baseline = Baseline(page.legendBand, fontSize);
  std::string svg;
  for (const auto& item : page.legend) {
    if (!item.swatch.IsEmpty())
      svg += "<rect " + RectAttributes(item.swatch) + " fill=\"" + HexColour(item.colour) +
             "\" stroke=\"#808080\" stroke-width=\"0.5\"/>\n";
    if (!item.text.empty()) svg += Text(item.textX, baseline, item.text);
  }
  return svg;
}

}  // namespace

std::string XmlText(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&': text += "&amp;"; break;
      case '<': text += "&lt;"; break;
      case '>': text += "&gt;"; break;
      case '"': text += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
          text += "\xEF\xBF\xBD";
        else
          text += c;
    }
  }
  return text;
}

std::string SpaceMapSvg(const std::vector<DetailRow>& rows, const SpaceMapPage& page) {
  const double fontSize = page.metrics.fontSize;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(page.width) + "\" height=\"" +
         Number(page.height) + "\" viewBox=\"0 0 " + Number(page.width) + " " + Number(page.height) +
         "\" font-family=\"" + kFontFamily + "\" font-size=\"" + Number(fontSize) + "\" fill=\"" + kTextColour +
         "\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += Text(page.headerBand.x, Baseline(page.headerBand, fontSize + 1), page.headerText,
              " font-size=\"" + Number(fontSize + 1) + "\"");
  for (const auto& forum : page.layout.forums) svg += ForumGroup(rows, forum, page);
  svg += Legend(page);
  if (!page.footnote.empty()) svg += Text(page.footnoteBand.x, Baseline(page.footnoteBand, fontSize), page.footnote);
  return svg + "</svg>\n";
}

std::string SpaceMapSvg(const std::vector<DetailRow>& rows, int width, int height, const DateTime& now) {
  return SpaceMapSvg(rows, PlanSpaceMapPage(rows, width, height, now));
}

}  // namespace tessik

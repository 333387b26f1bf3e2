#include "cli/output_form.h"

#include <charconv>
#include <string_view>

namespace tessik {
namespace {

// One side of WxH: digits only, 1 to kLargestMapSide.
bool ReadSide(std::string_view text, int& side) {
  if (text.empty() || text.size() > 5) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  std::from_chars(text.data(), text.data() + text.size(), side);
  return side >= 1 && side <= kLargestMapSide;
}

std::string SizeText(const MapSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

MapSize ReadMapSize(const ArgumentReader& reader, const std::string& text) {
  MapSize size;
  size_t x = text.find_first_of("xX");
  if (x == std::string::npos || !ReadSide(std::string_view(text).substr(0, x), size.width) ||
      !ReadSide(std::string_view(text).substr(x + 1), size.height))
    reader.Fail("--size は 幅x高さ (それぞれ 1 から " + std::to_string(kLargestMapSide) + " までの画素数、例 " +
                SizeText(MapSize{}) + ") です: " + text);
  return size;
}

}  // namespace

std::string OutputFormUsage() {
  return "出力形式 (rooms, compaction-report, details, details-by-conditions の --format):\n"
         "  text                  報告書 (既定。-o FILE にはウィンドウと同じ Shift-JIS, CR LF で保存)\n"
         "  csv                   CSV (UTF-8, BOM付き, CR LF, 見出し行あり。サイズはバイト、日付は ISO 8601)\n"
         "  json                  JSON (UTF-8) {\"generated\", \"forums\", \"logs\": [...]}\n"
         "  svg                   スペースマップの SVG (details と details-by-conditions だけ)\n"
         "  --size WxH            SVG の幅x高さ (画素、1 から " +
         std::to_string(kLargestMapSide) + "、既定 " + SizeText(MapSize{}) + ")\n";
}

OutputForm ReadOutputForm(ArgumentReader& reader, SpaceMapOffer offer) {
  const bool withMap = offer == SpaceMapOffer::kSpaceMap;
  OutputForm output;
  auto format = reader.Value("--format");
  auto size = reader.Value("--size");
  if (!format || *format == "text")
    output.form = ReportForm::kText;
  else if (*format == "csv")
    output.form = ReportForm::kCsv;
  else if (*format == "json")
    output.form = ReportForm::kJson;
  else if (*format == "svg" && withMap)
    output.form = ReportForm::kSvg;
  else if (*format == "svg")
    reader.Fail("--format svg (スペースマップ) は details と details-by-conditions だけのものです");
  else
    reader.Fail(std::string("--format は text, csv, json") + (withMap ? ", svg" : "") + " のどれかです: " + *format);

  if (size && output.form != ReportForm::kSvg) reader.Fail("--size は --format svg と一緒に指定してください");
  if (size) output.mapSize = ReadMapSize(reader, *size);
  return output;
}

}  // namespace tessik

#include "spacemap/space_map_page.h"

#include <algorithm>

#include "text/codec.h"
#include "text/format.h"

namespace tessik {
namespace {

constexpr double kSwatchWidth = 16;
constexpr double kGap = 6;

std::string HeaderText(const SpaceMapLayout& layout) {
  static const std::string kTotal = Sjis("ｺﾝﾊﾟｸﾄ化で解放される予測 合計 ");
  static const std::string kLogs = Sjis(" Byte   ﾛｸﾞ ");
  static const std::string kWithGain = Sjis(" 件 (うち解放あり ");
  static const std::string kEnd = Sjis(" 件)");
  return kTotal + ThousandsText(layout.freedBytes) + kLogs + std::to_string(layout.logCount) + kWithGain +
         std::to_string(layout.logsWithGain) + kEnd;
}

std::string Footnote(const SpaceMapLayout& layout) {
  static const std::string kNoArea = Sjis("ｸﾗｽﾀを解放しないﾛｸﾞ ");
  static const std::string kNoAreaEnd = Sjis(" 件は面積なし");
  static const std::string kForums = Sjis("  解放なしのﾌｫｰﾗﾑ: ");
  size_t without = layout.logCount - layout.logsWithGain;
  if (without == 0) return {};
  std::string text = kNoArea + std::to_string(without) + kNoAreaEnd;
  if (!layout.forumsWithoutGain.empty()) {
    text += kForums;
    for (size_t i = 0; i < layout.forumsWithoutGain.size(); ++i) text += (i ? " " : "") + layout.forumsWithoutGain[i];
  }
  return text;
}

// "最終ｺﾝﾊﾟｸﾄ化から [swatch] 1年未満 … [swatch] 20年以上 [grey] (不明)  ! 重複・順序の乱れあり".
std::vector<LegendItem> Legend(const MapRect& band, const PageMetrics& metrics) {
  std::vector<LegendItem> items;
  double x = band.x;
  const double swatchHeight = metrics.fontSize;
  const double swatchY = band.y + (band.height - swatchHeight) / 2;
  auto text = [&](const std::string& cp932) {
    items.push_back({{x, swatchY, 0, 0}, {}, cp932, x});
    x += EstimatedTextWidth(cp932, metrics.fontSize) + kGap;
  };
  auto swatch = [&](MapColour colour, const std::string& cp932) {
    items.push_back({{x, swatchY, kSwatchWidth, swatchHeight}, colour, cp932, x + kSwatchWidth + 3});
    x += kSwatchWidth + (cp932.empty() ? 1 : 3 + EstimatedTextWidth(cp932, metrics.fontSize) + kGap);
  };
  text(Sjis("最終ｺﾝﾊﾟｸﾄ化から"));
  for (int age = 0; age < kAgeBandCount; ++age)
    swatch(CompactionAgeScale::BandColour(age), CompactionAgeScale::BandName(age));
  swatch(CompactionAgeScale::BandColour(-1), CompactionAgeScale::BandName(-1));
  x += kGap;
  text(std::string(kIrregularMark) + Sjis(" 重複・順序の乱れあり"));
  return items;
}

}  // namespace

double EstimatedTextWidth(const std::string& cp932, double fontSize) {
  return static_cast<double>(cp932.size()) * fontSize * 0.55;
}

SpaceMapPage PlanSpaceMapPage(const std::vector<DetailRow>& rows, double width, double height, const DateTime& now,
                              const PageMetrics& metrics) {
  SpaceMapPage page;
  page.width = width;
  page.height = height;
  page.metrics = metrics;
  page.scale = CompactionAgeScale(now);
  const double m = metrics.margin;
  const double line = metrics.lineHeight;
  // The footnote is known only from the layout; its line is kept when any log
  // goes without area, which the rows tell before the layout.
  size_t withoutArea = 0;
  for (const auto& row : rows)
    if (row.FreedBytes() <= 0) ++withoutArea;
  const double bottom = line + (withoutArea > 0 ? line : 0);

  page.headerBand = {m, m, std::max(0.0, width - 2 * m), line};
  page.mapArea = {m, m + line, std::max(0.0, width - 2 * m), std::max(0.0, height - 2 * m - line - bottom)};
  page.legendBand = {m, page.mapArea.Bottom(), page.headerBand.width, line};
  if (withoutArea > 0) page.footnoteBand = {m, page.legendBand.Bottom(), page.headerBand.width, line};

  page.layout = LayOutSpaceMap(rows, page.mapArea);
  page.headerText = HeaderText(page.layout);
  page.legend = Legend(page.legendBand, metrics);
  page.footnote = Footnote(page.layout);
  return page;
}

std::string MapFileLabel(const DetailRow& row) { return row.FileName(); }

std::string MarkedFileLabel(const DetailRow& row) {
  return row.Irregular ? MapFileLabel(row) + " " + kIrregularMark : MapFileLabel(row);
}

std::string MapRoomLabel(const DetailRow& row) {
  std::string_view shown = PrintedBytes(row.RoomName);
  size_t end = shown.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(shown.substr(0, end + 1));
}

std::vector<std::string> MapTipLines(const DetailRow& row) {
  static const std::string kForum = Sjis("ﾌｫｰﾗﾑ: ");
  static const std::string kFile = Sjis("ﾌｧｲﾙ名: ");
  static const std::string kRoom = Sjis("会議室名: ");
  static const std::string kSize = Sjis("ｻｲｽﾞ: ");
  static const std::string kGain = Sjis("ｺﾝﾊﾟｸﾄ化予測: ");
  static const std::string kClusters = Sjis(" ｸﾗｽﾀ, ");
  static const std::string kCompaction = Sjis("最終ｺﾝﾊﾟｸﾄ化: ");
  static const std::string kIrregular = std::string(kIrregularMark) + Sjis(" 重複、またはｿｰﾄされていない部分あり");
  std::vector<std::string> lines = {
      kForum + row.Forum,
      kFile + MapFileLabel(row),
      kRoom + MapRoomLabel(row),
      kSize + ThousandsText(row.FileSize) + " Byte",
      kGain + row.Gain() + " (" + std::to_string(std::max<int64_t>(0, row.GainClusters())) + kClusters +
          ThousandsText(row.FreedBytes()) + " Byte)",
      kCompaction + row.LastCompaction,
  };
  if (row.Irregular) lines.push_back(kIrregular);
  return lines;
}

std::string ThousandsText(int64_t value) {
  std::string digits = std::to_string(value);
  const bool negative = digits.front() == '-';
  if (negative) digits.erase(0, 1);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return negative ? "-" + text : text;
}

}  // namespace tessik

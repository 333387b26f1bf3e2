#include "roomlogs/detail_report.h"

#include "text/codec.h"
#include "text/format.h"

namespace tessik {
namespace {

constexpr int64_t kKilobyte = 1024;

std::string Decimal(int64_t value) { return std::to_string(value); }

void AddArticleLines(const LogAnalysis& a, std::vector<std::string>& lines) {
  static const std::string kTo = Sjis(" ～ ");
  static const std::string kNoHeaders = Sjis("発言のヘッダが認識できませんでした");
  static const std::string kIndent(6, ' ');
  if (a.ArticleCount < 1) {
    lines.push_back(kNoHeaders);
    lines.emplace_back();
    return;
  }
  lines.push_back(Format("%8lld Lines  %5lld Articles", static_cast<long long>(a.LineCount),
                         static_cast<long long>(a.ArticleCount)));
  lines.push_back(kIndent + Format("#%.5d", a.LowestNumber) + kTo + Format("#%.5d", a.HighestNumber));
  lines.push_back(kIndent + FormatYyMmDd(a.EarliestDate) + kTo + FormatYyMmDd(a.LatestDate));
}

// What a compaction would free. The compacted log keeps the room header line,
// so a log whose only surplus is that line is already compacted.
void AddEstimateLines(const LogAnalysis& a, std::vector<std::string>& lines) {
  static const std::string kCompacted = Sjis("ﾛｸﾞのｺﾝﾊﾟｸﾄ化が完了しています");
  static const std::string kGainBefore = Sjis("ﾛｸﾞのｺﾝﾊﾟｸﾄ化で 約 ");
  static const std::string kGainAfter = Sjis(" KBのﾃﾞｨｽｸｽﾍﾟｰｽが解放されると思われます");
  static const std::string kClusters = Sjis("  開放されるﾃﾞｨｽｸのｸﾗｽﾀ数：");

  const int64_t surplus = a.FileSize - a.ArticleBytes;
  if (surplus == a.FirstHeaderBytes) {
    lines.push_back(kCompacted);
    return;
  }
  lines.push_back(kGainBefore + Decimal(surplus / kKilobyte + 1) + kGainAfter);
  const int64_t cluster = a.ClusterSize > 0 ? a.ClusterSize : kUnknownClusterSize;
  const int64_t clusters = a.FileSize / cluster - a.ArticleBytes / cluster;
  if (clusters > 0) lines.push_back(kClusters + Decimal(clusters) + " (" + Decimal(clusters * cluster) + "Byte)");
}

}  // namespace

std::vector<std::string> DetailReportLines(const LogAnalysis& a, std::string_view lastCompaction) {
  static const std::string kTimeStamp = Sjis("タイムスタンプ： ");
  static const std::string kFileSize = Sjis("ファイルサイズ： ");
  static const std::string kLastCompaction = Sjis("最終コンパクト化： ");
  static const std::string kNote = Sjis("【注】ｺﾝﾊﾟｸﾄ化による削除予約分は含まれていません");
  static const std::string kIrregular =
      Sjis("ﾛｸﾞﾌｧｲﾙには重複したアーティクル、またはソートされていない部分あると思われます");

  std::vector<std::string> lines;
  lines.push_back(kTimeStamp + FormatYyMmDdHhNnSs(a.TimeStamp));
  lines.push_back(kFileSize + Decimal(a.FileSize) + " Byte");
  AddArticleLines(a, lines);
  lines.push_back(kLastCompaction + std::string(lastCompaction));
  AddEstimateLines(a, lines);
  lines.push_back(kNote);
  if (a.Irregular) lines.push_back(kIrregular);
  return lines;
}

}  // namespace tessik

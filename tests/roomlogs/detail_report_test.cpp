#include "roomlogs/detail_report.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using Lines = std::vector<std::string>;

const std::string kRoomHeader = "- MES(01): General room 99/12/31 -";
const std::string kNote = Sjis("【注】ｺﾝﾊﾟｸﾄ化による削除予約分は含まれていません");
const std::string kIrregular = Sjis("ﾛｸﾞﾌｧｲﾙには重複したアーティクル、またはソートされていない部分あると思われます");
const std::string kCompacted = Sjis("ﾛｸﾞのｺﾝﾊﾟｸﾄ化が完了しています");

std::string Gain(std::string_view kb) {
  return Sjis("ﾛｸﾞのｺﾝﾊﾟｸﾄ化で 約 ") + std::string(kb) + Sjis(" KBのﾃﾞｨｽｸｽﾍﾟｰｽが解放されると思われます");
}
std::string Clusters(std::string_view count, std::string_view bytes) {
  return Sjis("  開放されるﾃﾞｨｽｸのｸﾗｽﾀ数：") + std::string(count) + " (" + std::string(bytes) + "Byte)";
}

std::string Article(int number, std::string_view date) {
  char header[64];
  std::snprintf(header, sizeof header, "%05d/00000 ABC12345  Handle           Title", number);
  return std::string(header) + "\r\n( 1)   " + std::string(date) + "\r\nbody\r\n \b\r\n";
}

// The report of a log written to disk with a known time stamp.
Lines ReportOf(const std::string& log, std::string_view lastCompaction, int64_t clusterSize = 4096) {
  testing::TempDir dir;
  testing::WriteBytes(dir / "MES_01.LOG", log, MakeDateTime(2024, 5, 6, 7, 8, 10));
  LogAnalysis analysis = AnalyseLog(LocalFileSystem(), dir / "MES_01.LOG");
  analysis.ClusterSize = clusterSize;
  return DetailReportLines(analysis, lastCompaction);
}

TEST(DetailReport, CompactedLog) {
  const std::string log = kRoomHeader + "\r\n" + Article(1, "97/01/23 12:34") + Article(12, "98/02/03 04:05");
  EXPECT_EQ(ReportOf(log, "99/12/31"), (Lines{
                                           Sjis("タイムスタンプ： 24/05/06 07:08:10"),
                                           Sjis("ファイルサイズ： ") + std::to_string(log.size()) + " Byte",
                                           "       9 Lines      2 Articles",
                                           Sjis("      #00001 ～ #00012"),
                                           Sjis("      97/01/23 ～ 98/02/03"),
                                           Sjis("最終コンパクト化： 99/12/31"),
                                           kCompacted,
                                           kNote,
                                       }));
}

TEST(DetailReport, DuplicateAtEndIsReclaimable) {
  const std::string again = Article(12, "98/02/03 04:05");
  const std::string log = kRoomHeader + "\r\n" + Article(1, "97/01/23 12:34") + again + again;
  const Lines report = ReportOf(log, "99/12/31");
  ASSERT_EQ(report.size(), 9u);
  EXPECT_EQ(report[2], "      13 Lines      3 Articles");
  EXPECT_EQ(report[6], Gain("1"));  // the header line and the repeated article: under 1 KB
  EXPECT_EQ(report[7], kNote);
  EXPECT_EQ(report[8], kIrregular);
}

TEST(DetailReport, LogWithoutArticles) {
  const Lines report = ReportOf(kRoomHeader + "\r\nchatter\r\n", Sjis("(不明)"));
  EXPECT_EQ(report, (Lines{
                        Sjis("タイムスタンプ： 24/05/06 07:08:10"),
                        Sjis("ファイルサイズ： 45 Byte"),
                        Sjis("発言のヘッダが認識できませんでした"),
                        "",
                        Sjis("最終コンパクト化： (不明)"),
                        Gain("1"),
                        kNote,
                    }));
  EXPECT_EQ(ReportOf(kRoomHeader + "\r\n", "99/12/31")[5], kCompacted);
}

TEST(DetailReport, HeadersWithoutDatesShowStartValues) {
  const Lines report = ReportOf("99999/00000 ABC12345  Handle           Title\r\nno date\r\n", "99/12/31");
  EXPECT_EQ(report[3], Sjis("      #65001 ～ #99999"));
  EXPECT_EQ(report[4], Sjis("      85/12/31 ～ 85/04/01"));
}

// The estimate from the file size, the article bytes, the first header line and the cluster size.
TEST(DetailReport, EstimateInKilobytesAndClusters) {
  const struct {
    int64_t fileSize, articleBytes, firstHeaderBytes, clusterSize;
    Lines estimate;
  } cases[] = {
      {10000, 9000, 0, 4096, {Gain("1")}},
      {10000, 5000, 0, 4096, {Gain("5"), Clusters("1", "4096")}},
      {1000, 1100, 0, 4096, {Gain("1")}},  // a file smaller than its articles
      {1000, 2024, 0, 4096, {Gain("0")}},
      {2047, 1024, 0, 512, {Gain("1"), Clusters("1", "512")}},
      {2048, 1024, 0, 512, {Gain("2"), Clusters("2", "1024")}},
      {5000, 4000, 1000, 512, {kCompacted}},
      {3000000000, 0, 0, 32768, {Gain("2929688"), Clusters("91552", "2999975936")}},
      {70000, 0, 0, 0, {Gain("69"), Clusters("2", "65536")}},  // an unknown cluster size counts as 32768
  };
  for (const auto& c : cases) {
    LogAnalysis a;
    a.FileSize = c.fileSize;
    a.ArticleBytes = c.articleBytes;
    a.FirstHeaderBytes = c.firstHeaderBytes;
    a.ClusterSize = c.clusterSize;
    a.ArticleCount = 1;
    Lines report = DetailReportLines(a, "99/12/31");
    ASSERT_GE(report.size(), 7u);
    EXPECT_EQ(report.back(), kNote);
    EXPECT_EQ(Lines(report.begin() + 6, report.end() - 1), c.estimate) << c.fileSize << ' ' << c.articleBytes;
  }
}

}  // namespace
}  // namespace tessik

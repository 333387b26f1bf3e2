#include "reports/detail_sort.h"

#include <gtest/gtest.h>

#include "text/codec.h"

namespace tessik {
namespace {

DetailRow Row(std::string label, std::string compaction = "99/01/01", std::string update = "99-01-01 00:00",
              std::string size = "0", std::string gain = "0", std::string room = "") {
  return DetailRow{label, room, compaction, update, size, gain};
}

std::vector<std::string> Labels(std::vector<DetailRow> rows, int key, bool descending) {
  SortDetailRows(rows, key, descending);
  std::vector<std::string> labels;
  for (const auto& r : rows) labels.push_back(r.FileLabel);
  return labels;
}

using L = std::vector<std::string>;

TEST(DetailSort, ConferenceRoomsPrecedeArchivesInBothDirections) {
  std::vector<DetailRow> rows = {Row("AR_00001.LOG"), Row("MES_10.LOG"), Row("MES_01.LOG")};
  EXPECT_EQ(Labels(rows, kSortByFile, false), (L{"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG"}));
  EXPECT_EQ(Labels(rows, kSortByFile, true), (L{"MES_10.LOG", "MES_01.LOG", "AR_00001.LOG"}));
}

TEST(DetailSort, UnknownCompactionFirstAndCenturyRule) {
  const std::string unknown = Sjis("(不明)");
  std::vector<DetailRow> rows = {Row("MES_01.LOG", "00/01/01"), Row("MES_02.LOG", unknown),
                                 Row("MES_03.LOG", "99/12/31"), Row("AR_00001.LOG", "99/12/31")};
  EXPECT_EQ(Labels(rows, kSortByCompaction, false), (L{"MES_02.LOG", "MES_03.LOG", "AR_00001.LOG", "MES_01.LOG"}));
  // Descending: dates reversed, but ties are ordered by the tie-break reversed twice.
  EXPECT_EQ(Labels(rows, kSortByCompaction, true), (L{"MES_02.LOG", "MES_01.LOG", "AR_00001.LOG", "MES_03.LOG"}));
}

TEST(DetailSort, UpdateTiesFallBackToCompaction) {
  const std::string unknown = Sjis("(不明)");
  std::vector<DetailRow> rows = {Row("MES_01.LOG", "98/01/01", "01-01-01 00:00"),
                                 Row("MES_02.LOG", unknown, "01-01-01 00:00"),
                                 Row("MES_03.LOG", "97/01/01", "99-01-01 00:00")};
  EXPECT_EQ(Labels(rows, kSortByUpdate, false), (L{"MES_03.LOG", "MES_02.LOG", "MES_01.LOG"}));
  // Descending: equal times put "(不明)" last.
  EXPECT_EQ(Labels(rows, kSortByUpdate, true), (L{"MES_01.LOG", "MES_02.LOG", "MES_03.LOG"}));
}

TEST(DetailSort, GainFiguresIgnoreTheMarkAndTieBySizeAscendingEvenDescending) {
  std::vector<DetailRow> rows = {Row("A", "", "", "300", "*12KB"), Row("B", "", "", "100", "12KB"),
                                 Row("C", "", "", "50", "0"), Row("D", "", "", "60", "1KB")};
  EXPECT_EQ(Labels(rows, kSortByGain, false), (L{"C", "D", "B", "A"}));
  EXPECT_EQ(Labels(rows, kSortByGain, true), (L{"B", "A", "D", "C"}));
  EXPECT_EQ(Labels(rows, kSortBySize, true), (L{"A", "B", "D", "C"}));
}

TEST(DetailSort, KeyNames) {
  EXPECT_EQ(DetailSortKeyName(kSortByFile), Sjis("ﾌｧｲﾙ名順"));
  EXPECT_EQ(DetailSortKeyName(kSortByGain), Sjis("ｺﾝﾊﾟｸﾄ化効果予測順"));
}

}  // namespace
}  // namespace tessik

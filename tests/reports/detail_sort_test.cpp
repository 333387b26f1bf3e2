#include "reports/detail_sort.h"

#include <gtest/gtest.h>

#include "text/codec.h"

namespace tessik {
namespace {

constexpr SortDirection kUp = SortDirection::kAscending, kDown = SortDirection::kDescending;

DetailRow Row(std::string label, std::string compaction = "99/01/01", DateTime updated = MakeDateTime(1999, 1, 1),
              UpdateStampForm form = UpdateStampForm::kDashesToTheMinute) {
  DetailRow row;
  row.FileLabel = std::move(label);
  row.LastCompaction = std::move(compaction);
  row.Updated = updated;
  row.StampForm = form;
  return row;
}

DetailRow Sized(std::string label, int64_t size, int64_t retained, int64_t cluster) {
  DetailRow row = Row(std::move(label));
  row.FileSize = size;
  row.RetainedBytes = retained;
  row.ClusterSize = cluster;
  return row;
}

std::vector<std::string> Labels(std::vector<DetailRow> rows, DetailOrderKey key, SortDirection direction) {
  SortDetailRows(rows, key, direction);
  std::vector<std::string> labels;
  for (const auto& r : rows) labels.push_back(r.FileLabel);
  return labels;
}

using L = std::vector<std::string>;

TEST(DetailSort, ConferenceRoomsPrecedeArchivesInBothDirections) {
  std::vector<DetailRow> rows = {Row("AR_00001.LOG"), Row("MES_10.LOG"), Row("MES_01.LOG")};
  EXPECT_EQ(Labels(rows, DetailOrderKey::kFile, kUp), (L{"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG"}));
  EXPECT_EQ(Labels(rows, DetailOrderKey::kFile, kDown), (L{"MES_10.LOG", "MES_01.LOG", "AR_00001.LOG"}));
}

// In a list under conditions every label begins with the forum's folder, so
// the rule that puts conference rooms before archives looks at the folder's
// name: it orders forums whose folders begin with "ME" or "AR", and within
// one forum archives sort by their names like any other file.
TEST(DetailSort, RoomsBeforeArchivesLooksAtTheFolderInListsUnderConditions) {
  struct Case {
    std::vector<std::string> labels;
    L ascending;
    L descending;
  };
  const Case cases[] = {
      {{"GARDEN MES_01.LOG", "FXYZ MES_01.LOG", "FXYZ AR_00001.LOG"},
       {"FXYZ AR_00001.LOG", "FXYZ MES_01.LOG", "GARDEN MES_01.LOG"},
       {"GARDEN MES_01.LOG", "FXYZ MES_01.LOG", "FXYZ AR_00001.LOG"}},
      {{"MUSIC MES_01.LOG", "ARTS MES_01.LOG", "MEDIA AR_00001.LOG"},
       {"MEDIA AR_00001.LOG", "ARTS MES_01.LOG", "MUSIC MES_01.LOG"},
       {"MUSIC MES_01.LOG", "MEDIA AR_00001.LOG", "ARTS MES_01.LOG"}},
  };
  for (const auto& c : cases) {
    std::vector<DetailRow> rows;
    for (const auto& label : c.labels) rows.push_back(Row(label));
    EXPECT_EQ(Labels(rows, DetailOrderKey::kFile, kUp), c.ascending);
    EXPECT_EQ(Labels(rows, DetailOrderKey::kFile, kDown), c.descending);
  }
}

// Room names compare without regard to the case of ASCII letters, and
// Shift-JIS names by their bytes.
TEST(DetailSort, ByRoomNameInBothDirections) {
  std::vector<DetailRow> rows = {Row("MES_01.LOG"), Row("MES_02.LOG"), Row("MES_03.LOG"), Row("AR_00001.LOG"),
                                 Row("MES_04.LOG")};
  rows[0].RoomName = "beta";
  rows[1].RoomName = "Alpha";
  rows[2].RoomName = Sjis("雑談室");  // 0x8E..., after every ASCII name
  rows[3].RoomName = "ALPHA2";
  rows[4].RoomName = Sjis("会議室");  // 0x89..., before 0x8E
  EXPECT_EQ(Labels(rows, DetailOrderKey::kRoom, kUp),
            (L{"MES_02.LOG", "AR_00001.LOG", "MES_01.LOG", "MES_04.LOG", "MES_03.LOG"}));
  EXPECT_EQ(Labels(rows, DetailOrderKey::kRoom, kDown),
            (L{"MES_03.LOG", "MES_04.LOG", "MES_01.LOG", "AR_00001.LOG", "MES_02.LOG"}));
}

TEST(DetailSort, UnknownCompactionFirstAndCenturyRule) {
  const std::string unknown = Sjis("(不明)");
  std::vector<DetailRow> rows = {Row("MES_01.LOG", "00/01/01"), Row("MES_02.LOG", unknown),
                                 Row("MES_03.LOG", "99/12/31"), Row("AR_00001.LOG", "99/12/31")};
  EXPECT_EQ(Labels(rows, DetailOrderKey::kCompaction, kUp),
            (L{"MES_02.LOG", "MES_03.LOG", "AR_00001.LOG", "MES_01.LOG"}));
  // Descending: dates reversed, but ties are ordered by the tie-break reversed twice.
  EXPECT_EQ(Labels(rows, DetailOrderKey::kCompaction, kDown),
            (L{"MES_02.LOG", "MES_01.LOG", "AR_00001.LOG", "MES_03.LOG"}));
}

TEST(DetailSort, UpdateTiesFallBackToCompaction) {
  const std::string unknown = Sjis("(不明)");
  // The stamps show the minute only: 00:00:30 and 00:00:00 are the same time here.
  std::vector<DetailRow> rows = {Row("MES_01.LOG", "98/01/01", MakeDateTime(2001, 1, 1)),
                                 Row("MES_02.LOG", unknown, MakeDateTime(2001, 1, 1, 0, 0, 30)),
                                 Row("MES_03.LOG", "97/01/01", MakeDateTime(1999, 1, 1))};
  EXPECT_EQ(Labels(rows, DetailOrderKey::kUpdate, kUp), (L{"MES_03.LOG", "MES_02.LOG", "MES_01.LOG"}));
  // Descending: equal times put "(不明)" last.
  EXPECT_EQ(Labels(rows, DetailOrderKey::kUpdate, kDown), (L{"MES_01.LOG", "MES_02.LOG", "MES_03.LOG"}));
  // Stamps to the second tell the two apart.
  for (auto& row : rows) row.StampForm = UpdateStampForm::kSlashesToTheSecond;
  EXPECT_EQ(Labels(rows, DetailOrderKey::kUpdate, kUp), (L{"MES_03.LOG", "MES_01.LOG", "MES_02.LOG"}));
  // Two-digit years: 87 is 1987, 86 is 2086, as the stamps' texts sort.
  std::vector<DetailRow> years = {Row("A", "", MakeDateTime(2086, 1, 1)), Row("B", "", MakeDateTime(1987, 1, 1)),
                                  Row("C", "", MakeDateTime(1970, 1, 1))};
  EXPECT_EQ(Labels(years, DetailOrderKey::kUpdate, kUp), (L{"B", "C", "A"}));
}

TEST(DetailSort, GainFiguresIgnoreTheMarkAndTieBySizeAscendingEvenDescending) {
  std::vector<DetailRow> rows = {Sized("A", 30000, 18700, 4096), Sized("B", 20000, 8700, 32768),
                                 Sized("C", 500, 500, 32768), Sized("D", 600, 100, 32768)};
  ASSERT_EQ((L{rows[0].Gain(), rows[1].Gain(), rows[2].Gain(), rows[3].Gain()}), (L{"*12KB", "12KB", "0", "1KB"}));
  EXPECT_EQ(Labels(rows, DetailOrderKey::kGain, kUp), (L{"C", "D", "B", "A"}));
  EXPECT_EQ(Labels(rows, DetailOrderKey::kGain, kDown), (L{"B", "A", "D", "C"}));
  EXPECT_EQ(Labels(rows, DetailOrderKey::kSize, kDown), (L{"A", "B", "D", "C"}));
}

TEST(DetailSort, KeyNames) {
  EXPECT_EQ(DetailSortKeyName(DetailOrderKey::kFile), Sjis("ﾌｧｲﾙ名順"));
  EXPECT_EQ(DetailSortKeyName(DetailOrderKey::kGain), Sjis("ｺﾝﾊﾟｸﾄ化効果予測順"));
}

}  // namespace
}  // namespace tessik

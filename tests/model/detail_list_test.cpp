// The detail list: what a showing, a column click, a key or a direction
// chosen do to its order, and its report.

#include "model/detail_list.h"

#include <gtest/gtest.h>

#include "reports/detail_list_report.h"
#include "text/codec.h"

namespace tessik {
namespace {

using Texts = std::vector<std::string>;
constexpr SortDirection kUp = SortDirection::kAscending, kDown = SortDirection::kDescending;

DetailRow Row(std::string label, std::string room, int64_t size) {
  DetailRow row;
  row.FileLabel = std::move(label);
  row.RoomName = std::move(room);
  row.LastCompaction = "99/01/01";
  row.Updated = MakeDateTime(2001, 1, 1);
  row.FileSize = size;
  row.RetainedBytes = size;
  row.ClusterSize = 4096;
  return row;
}

// Two rows share a room name, so a room order shows what came before it.
DetailList Filled() {
  DetailList list;
  list.SetCaption("FXYZ");
  list.AddRows({Row("MES_10.LOG", "b", 300), Row("AR_00001.LOG", "a", 100)});
  list.AddRows({Row("MES_01.LOG", "b", 200)});
  return list;
}

Texts Labels(const DetailList& list) {
  Texts labels;
  for (const auto& row : list.Rows()) labels.push_back(row.FileLabel);
  return labels;
}

TEST(DetailListOrder, RowsComeInTheirOrderUntilShown) {
  DetailList list = Filled();
  EXPECT_EQ(Labels(list), (Texts{"MES_10.LOG", "AR_00001.LOG", "MES_01.LOG"}));
  list.ClickColumn(DetailOrderKey::kSize);
  list.ClickColumn(DetailOrderKey::kSize);
  list.SortForShowing();
  EXPECT_EQ(list.SortKey(), DetailOrderKey::kFile);
  EXPECT_EQ(list.Direction(), kUp);
  EXPECT_EQ(Labels(list), (Texts{"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG"}));
  list.Clear();
  EXPECT_TRUE(list.Rows().empty());
  EXPECT_EQ(list.Caption(), "FXYZ");
}

TEST(DetailListOrder, ColumnClicksChooseTheKeyAndTurnTheDirection) {
  struct Case {
    const char* what;
    std::vector<DetailOrderKey> clicks;
    DetailOrderKey key;
    SortDirection direction;
    Texts labels;
  } cases[] = {
      {"size", {DetailOrderKey::kSize}, DetailOrderKey::kSize, kUp, {"AR_00001.LOG", "MES_01.LOG", "MES_10.LOG"}},
      {"size twice",
       {DetailOrderKey::kSize, DetailOrderKey::kSize},
       DetailOrderKey::kSize,
       kDown,
       {"MES_10.LOG", "MES_01.LOG", "AR_00001.LOG"}},
      {"then room keeps descending, ties as they stood",
       {DetailOrderKey::kSize, DetailOrderKey::kSize, DetailOrderKey::kRoom},
       DetailOrderKey::kRoom,
       kDown,
       {"MES_10.LOG", "MES_01.LOG", "AR_00001.LOG"}},
      {"file name twice",
       {DetailOrderKey::kFile},
       DetailOrderKey::kFile,
       kDown,
       {"MES_10.LOG", "MES_01.LOG", "AR_00001.LOG"}},
  };
  for (const auto& c : cases) {
    DetailList list = Filled();
    list.SortForShowing();
    for (DetailOrderKey key : c.clicks) list.ClickColumn(key);
    EXPECT_EQ(list.SortKey(), c.key) << c.what;
    EXPECT_EQ(list.Direction(), c.direction) << c.what;
    EXPECT_EQ(Labels(list), c.labels) << c.what;
  }
}

TEST(DetailListOrder, TheKeyOrDirectionAlreadyChosenChangesNothing) {
  DetailList list = Filled();
  list.SortForShowing();
  EXPECT_FALSE(list.ChooseKey(DetailOrderKey::kFile));
  EXPECT_FALSE(list.SetDirection(kUp));

  // A room order keeps the file order among rows of one room.
  EXPECT_TRUE(list.ChooseKey(DetailOrderKey::kRoom));
  EXPECT_EQ(Labels(list), (Texts{"AR_00001.LOG", "MES_01.LOG", "MES_10.LOG"}));
  EXPECT_TRUE(list.SetDirection(kDown));
  EXPECT_EQ(list.SortKey(), DetailOrderKey::kRoom);
  EXPECT_EQ(Labels(list), (Texts{"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG"}));
}

TEST(DetailListReport, IsTheListAsShownUnderItsKey) {
  DetailList list = Filled();
  list.SortForShowing();
  list.ClickColumn(DetailOrderKey::kSize);
  const DateTime now = MakeDateTime(2001, 2, 3, 4, 5);
  std::vector<std::string> lines = list.ReportLines(now);
  EXPECT_EQ(lines, DetailListReportLines("FXYZ", now, DetailOrderKey::kSize, list.Rows()));
  EXPECT_EQ(lines[0], "FXYZ -01-02-03 04:05- :" + Sjis("ﾌｧｲﾙｻｲｽﾞ順"));
}

}  // namespace
}  // namespace tessik

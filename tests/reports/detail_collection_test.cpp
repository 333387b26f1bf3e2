#include "reports/detail_collection.h"

#include <gtest/gtest.h>

#include "fixtures/log_builder.h"
#include "platform/cluster_size_override.h"
#include "platform/errors.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using fixtures::LogArticle;
using fixtures::LogBuilder;
using testing::TempDir;
using testing::WriteBytes;

// A file system whose volumes all have 4096-byte clusters.
ClusterSizeOverride SmallClusters() { return ClusterSizeOverride(LocalFileSystem(), 4096); }

// A compacted log (header + 2 articles) and the same log with a duplicate.
struct Logs {
  std::string compacted, duplicated;
  int64_t retained;
};

Logs MakeLogs() {
  LogArticle first{.number = 1, .body = {"body one"}};
  LogArticle second{.number = 2, .posted = MakeDateTime(1998, 2, 3, 4, 5), .body = {std::string(3000, 'x')}};
  LogBuilder log;
  log.RoomHeader(1, "Room", MakeDateTime(1999, 1, 1)).Article(first).Article(second);
  Logs logs{log.Bytes(), {}, log.Size()};
  logs.duplicated = log.Article(second).Bytes();
  return logs;
}

TEST(DetailCollection, ForumDetailsFollowTheRoomList) {
  TempDir dir;
  Logs logs = MakeLogs();
  WriteBytes(dir / "F/MES_01.LOG", logs.duplicated, MakeDateTime(2001, 2, 3, 4, 5, 6));
  WriteBytes(dir / "F/MES_02.LOG", logs.compacted, MakeDateTime(2001, 2, 3, 4, 5, 6));
  std::vector<RoomLogEntry> rooms = {
      {"MES_02.LOG", ">Room", "99/01/01", "01/02/03", dir / "F/MES_02.LOG", {}, 0},
      {"MES_01.LOG", "", Sjis("(不明)"), "01/02/03", dir / "F/MES_01.LOG", {}, 0},
  };
  std::vector<std::string> statuses;
  auto rows =
      CollectForumDetails(SmallClusters(), "F", rooms, [&](const Progress& p) { statuses.push_back(p.status); });
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].FileLabel, "MES_02.LOG");
  EXPECT_EQ(rows[0].UpdateStamp(), "01-02-03 04:05");
  EXPECT_EQ(rows[0].Gain(), "0");
  EXPECT_EQ(rows[1].FileSize, static_cast<int64_t>(logs.duplicated.size()));
  EXPECT_EQ(rows[1].Gain(), "*4KB");  // one article of 3075 bytes more, and a 4096-byte cluster less
  EXPECT_EQ(statuses.back(), Sjis("Fのﾛｸﾞﾌｧｲﾙの詳細情報を取得中 :MES_01.LOGを読み込み中"));

  rooms[0].Path = dir / "F/GONE.LOG";
  EXPECT_THROW(CollectForumDetails(SmallClusters(), "F", rooms), Error);
}

TEST(DetailCollection, ConditionsHaveTheirExactBounds) {
  TempDir dir;
  const std::string log = dir / "LOG/";
  Logs logs = MakeLogs();
  const DateTime today = MakeDateTime(2001, 2, 3);
  WriteBytes(log + "F/MES_01.LOG", logs.duplicated, today);                                 // at 00:00 today: passes
  WriteBytes(log + "F/MES_02.LOG", logs.duplicated, MakeDateTime(2001, 2, 2, 23, 59, 58));  // yesterday
  WriteBytes(log + "F/MES_03.LOG", logs.compacted, MakeDateTime(2001, 3, 1));               // no gain
  WriteBytes(log + Sjis("PATIO/日記/MES_01.LOG"), logs.duplicated, MakeDateTime(2001, 3, 1));
  std::vector<ForumEntry> forums = {{"F", "", true}, {"G", "", true}, {"PATIO", Sjis("日記"), true}};

  DetailConditions conditions;
  conditions.dateEnabled = true;
  conditions.updatedSince = today;
  conditions.gainEnabled = true;
  conditions.minGainBytes = logs.duplicated.size() - logs.retained;  // exactly the gain passes
  auto result = CollectDetailsByConditions(SmallClusters(), log, forums, conditions);
  EXPECT_EQ(result.caption, "F G " + Sjis("PATIO\\日記") + " ");
  ASSERT_EQ(result.rows.size(), 2u);
  EXPECT_EQ(result.rows[0].FileLabel, "F MES_01.LOG");
  EXPECT_EQ(result.rows[0].RoomName, ">Room" + std::string(27, ' '));
  EXPECT_EQ(result.rows[0].LastCompaction, "99/01/01");
  EXPECT_EQ(result.rows[0].UpdateStamp(), "01/02/03 00:00:00");
  EXPECT_EQ(result.rows[1].FileLabel, Sjis("PATIO\\日記 MES_01.LOG"));

  conditions = {};
  conditions.sizeEnabled = true;
  conditions.minSizeBytes = static_cast<int64_t>(logs.duplicated.size()) + 1;  // one byte below still passes
  EXPECT_EQ(CollectDetailsByConditions(SmallClusters(), log, forums, conditions).rows.size(), 3u);
  conditions.minSizeBytes += 1;
  EXPECT_EQ(CollectDetailsByConditions(SmallClusters(), log, forums, conditions).rows.size(), 0u);
}

TEST(DetailCollection, IndexNamesRoomsWhateverTheCaseOfTheirFiles) {
  TempDir dir;
  const std::string log = dir / "LOG/";
  Logs logs = MakeLogs();
  const DateTime day = MakeDateTime(2001, 2, 3);
  WriteBytes(log + "F/Mes_01.LOG", logs.duplicated, day);  // as the host writes it
  WriteBytes(log + "F/mes_02.log", logs.duplicated, day);
  WriteBytes(log + "F/MES_03.LOG", logs.duplicated, day);
  WriteBytes(log + "F/MES.LOG", Sjis("番号　発言 (未読) 　最新　　会議室名\r\n 1") + std::string(26, '.') +
                                    "One\r\n02" + std::string(26, '.') + "Two\r\n 3" + std::string(26, '.') +
                                    "Three\r\n");
  DetailConditions conditions;
  conditions.sizeEnabled = true;
  auto result = CollectDetailsByConditions(SmallClusters(), log, {{"F", "", true}}, conditions);
  ASSERT_EQ(result.rows.size(), 3u);
  EXPECT_EQ(result.rows[0].FileLabel, "F Mes_01.LOG");
  EXPECT_EQ(result.rows[0].RoomName, "One");
  EXPECT_EQ(result.rows[1].FileLabel, "F mes_02.log");
  EXPECT_EQ(result.rows[1].RoomName, "Two");
  EXPECT_EQ(result.rows[2].RoomName, "Three");
}

}  // namespace
}  // namespace tessik

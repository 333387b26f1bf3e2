// The exports read back with libcsv and nlohmann-json, compared field by
// field with the text reports made from the same inputs, on the demo store
// (forums, PATIOs, archives, logs without a room header, irregular logs).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "exports/detail_exports.h"
#include "exports/room_exports.h"
#include "fixtures/demo_store.h"
#include "hoststore/forum_scan.h"
#include "platform/file_system.h"
#include "reports/compaction_reports.h"
#include "reports/detail_collection.h"
#include "reports/detail_list_report.h"
#include "reports/detail_sort.h"
#include "reports/forum_logs.h"
#include "support/csv_reader.h"
#include "support/report_columns.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using Json = nlohmann::json;
using testing::CsvRecords;
using testing::DetailLine;
using testing::ShownDate;
using testing::ShownGain;
using testing::ShownStamp;
using testing::Trimmed;
using testing::WithoutPatio;

const DateTime kNow = MakeDateTime(2007, 3, 4, 5, 6, 7);

class ExportRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    demo_ = fixtures::BuildDemoStore(dir_.path());
    forums_ = ScanForums(LocalFileSystem(), demo_.logFolder, demo_.hostFolder, true);
    for (auto& forum : forums_) forum.Checked = true;
    ASSERT_GE(forums_.size(), 5u);
  }

  std::string ForumFolderOf(const std::string& relativeFolder) const {
    return AsFolder(LocalFileSystem().Resolve(demo_.logFolder, relativeFolder));
  }

  static CsvRecords ReadBack(const std::string& csv) {
    CsvRecords records;
    std::string error;
    EXPECT_TRUE(testing::ReadCsv(csv, records, error)) << error;
    EXPECT_NE(csv.find("\r\n"), std::string::npos);
    return records;
  }

  // Every record of the CSV and every log of the JSON against the text line
  // of the same row.
  static void CompareDetails(const std::vector<DetailRow>& rows, const std::vector<std::string>& forums,
                             const std::string& caption, UpdateStampForm form) {
    std::vector<std::string> lines = DetailListReportLines(caption, kNow, DetailOrderKey::kGain, rows);
    CsvRecords records = ReadBack(DetailCsv(rows));
    Json json = Json::parse(DetailJson(forums, rows, kNow));
    ASSERT_EQ(records.size(), rows.size() + 1);
    ASSERT_EQ(json["logs"].size(), rows.size());
    EXPECT_EQ(records[0],
              (std::vector<std::string>{"forum", "file", "room", "lastCompaction", "updated", "sizeBytes",
                                        "retainedBytes", "gainBytes", "gainClusters", "clusterSize", "irregular"}));
    EXPECT_EQ(json["generated"], "2007-03-04T05:06:07");
    ASSERT_EQ(json["forums"].size(), forums.size());
    for (size_t f = 0; f < forums.size(); ++f) EXPECT_EQ(json["forums"][f], Cp932ToUtf8(forums[f]));

    const size_t stampLength = form == UpdateStampForm::kDashesToTheMinute ? 14 : 17;
    for (size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(rows[i].FileLabel);
      DetailLine line = testing::ParseDetailLine(lines[i + 2], stampLength);
      const auto& csv = records[i + 1];
      const Json& log = json["logs"][i];
      // The CSV and the JSON say the same.
      EXPECT_EQ(csv[0], log["forum"]);
      EXPECT_EQ(csv[1], log["file"]);
      EXPECT_EQ(csv[2], log["room"]);
      EXPECT_EQ(csv[3], log["lastCompaction"].is_null() ? "" : log["lastCompaction"].get<std::string>());
      EXPECT_EQ(csv[4], log["updated"]);
      EXPECT_EQ(std::stoll(csv[5]), log["sizeBytes"].get<int64_t>());
      EXPECT_EQ(std::stoll(csv[6]), log["retainedBytes"].get<int64_t>());
      EXPECT_EQ(std::stoll(csv[7]), log["gainBytes"].get<int64_t>());
      EXPECT_EQ(std::stoll(csv[8]), log["gainClusters"].get<int64_t>());
      EXPECT_EQ(std::stoll(csv[9]), log["clusterSize"].get<int64_t>());
      EXPECT_EQ(csv[10], log["irregular"].get<bool>() ? "true" : "false");

      // And both say what the text report says.
      std::string forum = Utf8ToCp932(csv[0]);
      std::string file = Utf8ToCp932(csv[1]);
      std::string label = form == UpdateStampForm::kDashesToTheMinute ? file : WithoutPatio(forum) + " " + file;
      EXPECT_EQ(line.label, label);
      EXPECT_EQ(line.room, Trimmed(Utf8ToCp932(csv[2]).substr(0, 41)));
      EXPECT_EQ(line.compaction, ShownDate(csv[3]));
      EXPECT_EQ(line.stamp, ShownStamp(csv[4], form));
      EXPECT_EQ(line.size, std::stoll(csv[5]));
      EXPECT_EQ(line.gain, ShownGain(std::stoll(csv[7]), std::stoll(csv[8])));
      EXPECT_EQ(std::stoll(csv[5]) - std::stoll(csv[6]), std::stoll(csv[7]));
      EXPECT_EQ(log["irregular"].get<bool>(), rows[i].Irregular);
    }
  }

  testing::TempDir dir_;
  fixtures::DemoStore demo_;
  std::vector<ForumEntry> forums_;
};

TEST_F(ExportRoundTrip, DetailsByConditions) {
  DetailConditions conditions;
  conditions.sizeEnabled = true;
  conditions.minSizeBytes = 0;
  DetailCollection collection = CollectDetailsByConditions(LocalFileSystem(), demo_.logFolder, forums_, conditions);
  ASSERT_GE(collection.rows.size(), 20u);
  SortDetailRows(collection.rows, DetailOrderKey::kGain, SortDirection::kDescending);
  bool anyIrregular = false, anyUnknown = false, anyPatio = false;
  for (const auto& row : collection.rows) {
    anyIrregular = anyIrregular || row.Irregular;
    anyUnknown = anyUnknown || row.LastCompaction == Sjis("(不明)");
    anyPatio = anyPatio || row.Forum.starts_with("PATIO\\");
  }
  EXPECT_TRUE(anyIrregular && anyUnknown && anyPatio);
  CompareDetails(collection.rows, collection.forums, collection.caption, UpdateStampForm::kSlashesToTheSecond);
}

TEST_F(ExportRoundTrip, DetailsOfOneForum) {
  for (const auto& forum : forums_) {
    std::string folder = RelativeFolder(forum);
    SCOPED_TRACE(folder);
    std::vector<RoomLogEntry> rooms = BuildRoomList(LocalFileSystem(), ForumFolderOf(folder), LogPlaceOf(forum),
                                                    RoomSortKey::FileName, SortDirection::kAscending);
    std::vector<DetailRow> rows = CollectForumDetails(LocalFileSystem(), folder, rooms);
    CompareDetails(rows, {folder}, folder, UpdateStampForm::kDashesToTheMinute);
  }
}

TEST_F(ExportRoundTrip, RoomListOfEveryForum) {
  for (const auto& forum : forums_) {
    std::string folder = RelativeFolder(forum);
    SCOPED_TRACE(folder);
    std::vector<RoomLogEntry> rooms = BuildRoomList(LocalFileSystem(), ForumFolderOf(folder), LogPlaceOf(forum),
                                                    RoomSortKey::CompactionDate, SortDirection::kDescending);
    std::vector<std::string> lines = RoomListReportLines(folder, rooms);
    CsvRecords records = ReadBack(RoomListCsv(folder, rooms));
    Json json = Json::parse(RoomListJson(folder, rooms, kNow));
    ASSERT_EQ(records.size(), rooms.size() + 1);
    EXPECT_EQ(records[0],
              (std::vector<std::string>{"forum", "file", "room", "lastCompaction", "updated", "sizeBytes"}));
    EXPECT_EQ(json["forums"], Json::array({Cp932ToUtf8(folder)}));
    for (size_t i = 0; i < rooms.size(); ++i) {
      const std::string& line = lines[i + 2];
      const auto& csv = records[i + 1];
      const Json& log = json["logs"][i];
      EXPECT_EQ(Utf8ToCp932(csv[0]), folder);
      EXPECT_EQ(Utf8ToCp932(csv[1]), Trimmed(line.substr(0, 12)));
      EXPECT_EQ(Utf8ToCp932(csv[2]).substr(0, 41), Trimmed(line.substr(13, 41)));
      EXPECT_EQ(ShownDate(csv[3]), Trimmed(line.substr(line.size() - 20, 8)));
      EXPECT_EQ(ShownDate(csv[4].substr(0, 10)), line.substr(line.size() - 8));
      EXPECT_EQ(std::stoll(csv[5]), rooms[i].Size);
      EXPECT_EQ(log["file"], csv[1]);
      EXPECT_EQ(log["updated"], csv[4]);
      EXPECT_EQ(log["sizeBytes"].get<int64_t>(), std::stoll(csv[5]));
      EXPECT_EQ(log.contains("gainBytes"), false);
    }
  }
}

TEST_F(ExportRoundTrip, CheckedForums) {
  CheckedForumsReport report = CollectCheckedForumRooms(LocalFileSystem(), demo_.logFolder, forums_, kNow);
  std::vector<std::string> lines = CheckedForumsReportLines(report);
  EXPECT_EQ(lines, CheckedForumsReportLines(LocalFileSystem(), demo_.logFolder, forums_, kNow));
  CsvRecords records = ReadBack(CheckedForumsCsv(report));
  Json json = Json::parse(CheckedForumsJson(report));
  EXPECT_EQ(json["generated"], "2007-03-04T05:06:07");
  ASSERT_EQ(json["forums"].size(), forums_.size());

  // The text: the stamp, then per forum an empty line, its folder, the
  // heading and its logs; the exports: the same logs in the same order.
  size_t record = 1;
  size_t at = 1;
  for (size_t f = 0; f < report.forums.size(); ++f) {
    const std::string& folder = report.forums[f].relativeFolder;
    EXPECT_EQ(json["forums"][f], Cp932ToUtf8(folder));
    EXPECT_EQ(lines[at + 1], folder);
    at += 3;
    for (size_t i = 0; i < report.forums[f].logs.size(); ++i, ++at, ++record) {
      const std::string& line = lines[at];
      ASSERT_LT(record, records.size());
      const auto& csv = records[record];
      SCOPED_TRACE(line);
      EXPECT_EQ(Utf8ToCp932(csv[0]), folder);
      EXPECT_EQ(Utf8ToCp932(csv[1]), Trimmed(line.substr(0, 12)));
      if (csv[2].empty())
        EXPECT_EQ(Trimmed(line.substr(13, line.size() - 13 - 20)), "");
      else
        EXPECT_EQ(line.substr(13, Utf8ToCp932(csv[2]).size()), Utf8ToCp932(csv[2]));
      EXPECT_EQ(ShownDate(csv[3]), Trimmed(line.substr(line.size() - 20, 8)));
      EXPECT_EQ(ShownDate(csv[4].substr(0, 10)), line.substr(line.size() - 8));
      EXPECT_EQ(json["logs"][record - 1]["file"], csv[1]);
      EXPECT_EQ(json["logs"][record - 1]["sizeBytes"].get<int64_t>(), std::stoll(csv[5]));
    }
  }
  EXPECT_EQ(record, records.size());
  EXPECT_EQ(lines[at + 1], " -- end -- ");
}

}  // namespace
}  // namespace tessik

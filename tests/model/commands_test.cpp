// The commands of the main window on the model: what each quick check lets
// through or tells the user in each state, the inputs taken from the model,
// and the results built from those inputs alone.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "model/compaction_date_commands.h"
#include "model/detail_list_commands.h"
#include "model/room_detail_command.h"
#include "model_fixture.h"
#include "platform/errors.h"
#include "reports/compaction_reports.h"
#include "reports/detail_collection.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::ModelFixture;
using testing::SampleStore;
using Texts = std::vector<std::string>;

// What the user would be told: the sound's name, then the message (UTF-8).
Texts Told(const CommandCheck& check) {
  testing::ScriptedUser user;
  Tell(user, check.message);
  return user.Log();
}

enum class State { kFresh, kForumShown, kRoomSelected, kEmptyForumShown, kForumChecked };

void Enter(ModelFixture& fixture, const SampleStore& sample, State state) {
  ProgramModel& model = *fixture.model;
  switch (state) {
    case State::kFresh: break;
    case State::kForumShown: model.SelectForum(fixture.ForumRow("FXYZ")); break;
    case State::kRoomSelected:
      model.SelectForum(fixture.ForumRow("FXYZ"));
      model.SelectRoom(0);
      break;
    case State::kEmptyForumShown:
      std::remove((sample.fabc + "MES_01.LOG").c_str());
      model.SelectForum(fixture.ForumRow("FABC"));
      break;
    case State::kForumChecked: model.SetForumChecked(fixture.ForumRow("PATIO"), true); break;
  }
}

TEST(CommandChecks, EachCommandGoesAheadOrTellsWhy) {
  const Texts noForumSelected = {"message:フォーラム／PATIOが選択されていません"};
  const Texts noForumChecked = {"message:フォーラム／PATIOがチェックされていません"};
  const Texts noForumShown = {"beep:exclamation", "message:フォーラムが選択されていません"};
  struct Case {
    const char* what;
    std::function<CommandCheck(const ProgramModel&)> check;
    State state;
    bool goAhead;
    Texts told;
  } cases[] = {
      {"room list report, no forum", CheckRoomListReport, State::kFresh, false, noForumSelected},
      {"room list report", CheckRoomListReport, State::kForumShown, true, {}},
      {"room list report, no rooms", CheckRoomListReport, State::kEmptyForumShown, true, {}},
      {"checked forums report, none checked", CheckCheckedForumsReport, State::kForumShown, false, noForumChecked},
      {"checked forums report", CheckCheckedForumsReport, State::kForumChecked, true, {}},
      {"forum details, no forum", CheckForumDetails, State::kForumChecked, false, noForumShown},
      {"forum details, no rooms", CheckForumDetails, State::kEmptyForumShown, false, {}},
      {"forum details", CheckForumDetails, State::kForumShown, true, {}},
      {"details by conditions, none checked", CheckDetailsByConditions, State::kRoomSelected, false, noForumChecked},
      {"details by conditions", CheckDetailsByConditions, State::kForumChecked, true, {}},
      {"room detail, no forum", CheckRoomDetail, State::kFresh, false, {}},
      {"room detail, no room selected", CheckRoomDetail, State::kForumShown, false, {}},
      {"room detail", CheckRoomDetail, State::kRoomSelected, true, {}},
  };
  for (const auto& c : cases) {
    ModelFixture fixture;
    SampleStore sample = fixture.WriteSampleStore();
    fixture.Start();
    Enter(fixture, sample, c.state);
    CommandCheck check = c.check(*fixture.model);
    EXPECT_EQ(check.goAhead, c.goAhead) << c.what;
    EXPECT_EQ(Told(check), c.told) << c.what;
    EXPECT_TRUE(fixture.user.Log().empty()) << c.what;
  }
  EXPECT_EQ(Told(CheckConditionChosen(false)), Texts{"message:条件が選択されていません"});
  EXPECT_FALSE(CheckConditionChosen(false).goAhead);
  EXPECT_TRUE(CheckConditionChosen(true).goAhead);
}

class CommandInputs : public ::testing::Test {
 protected:
  CommandInputs() : sample(fixture.WriteSampleStore()), model(fixture.Start()) {
    model.SetRoomSort(RoomSortKey::CompactionDate, SortDirection::kAscending);
    model.SelectForum(fixture.ForumRow("FXYZ"));
    model.SetForumChecked(fixture.ForumRow("FXYZ"), true);
    model.SetForumChecked(fixture.ForumRow("PATIO"), true);
  }

  ModelFixture fixture;
  SampleStore sample;
  ProgramModel& model;
};

TEST_F(CommandInputs, CompactionDateReportsAreTheEnginesOnTheModelsState) {
  RoomListReportInput rooms = RoomListReportInputOf(model);
  EXPECT_EQ(rooms.currentForum, "FXYZ");
  std::vector<std::string> lines = BuildRoomListReport(rooms);
  EXPECT_EQ(lines, RoomListReportLines("FXYZ", model.Rooms().Rows()));
  EXPECT_TRUE(lines[2].starts_with("AR_00001.LOG"));

  const DateTime now = MakeDateTime(2001, 2, 3, 4, 5, 6);
  CheckedForumsReportInput checked = CheckedForumsReportInputOf(model, now);
  EXPECT_EQ(checked.logFolder, fixture.store.LogFolder());
  std::vector<Progress> progress;
  lines = BuildCheckedForumsReport(LocalFileSystem(), checked, [&](const Progress& p) { progress.push_back(p); });
  EXPECT_EQ(lines,
            CheckedForumsReportLines(LocalFileSystem(), fixture.store.LogFolder(), model.Forums().Entries(), now));
  EXPECT_EQ(lines[0], "+++ 2001/02/03 04:05:06" + Sjis(" 現在 の状況 +++"));
  EXPECT_EQ(progress.size(), 4u);
}

TEST_F(CommandInputs, DetailCollectionsAreTheEnginesOnTheModelsState) {
  ForumDetailsInput forum = ForumDetailsInputOf(model);
  EXPECT_EQ(ForumDetailsCollectingText(forum), Sjis("FXYZのﾛｸﾞﾌｧｲﾙの詳細情報を取得中 "));
  EXPECT_EQ(ForumDetailsShowingText(forum), Sjis("FXYZの情報表示..."));
  std::vector<DetailRow> rows = CollectShownForumDetails(LocalFileSystem(), forum);
  std::vector<DetailRow> expected = CollectForumDetails(LocalFileSystem(), "FXYZ", model.Rooms().Rows());
  ASSERT_EQ(rows.size(), 3u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].FileLabel, expected[i].FileLabel);
    EXPECT_EQ(rows[i].Gain(), expected[i].Gain());
  }
  EXPECT_EQ(rows[0].FileLabel, "AR_00001.LOG");

  DetailConditions conditions;
  conditions.dateEnabled = true;
  conditions.updatedSince = MakeDateTime(2001, 1, 2);
  DetailCollection collection =
      CollectCheckedForumDetails(LocalFileSystem(), DetailsByConditionsInputOf(model, conditions));
  EXPECT_EQ(collection.caption, "FXYZ PATIO\\Garden ");
  ASSERT_EQ(collection.rows.size(), 2u);
  EXPECT_EQ(collection.rows[0].FileLabel, "FXYZ MES_01.LOG");
  EXPECT_EQ(collection.rows[1].FileLabel, "FXYZ MES_10.LOG");
}

TEST_F(CommandInputs, RoomDetailIsTheSelectedLogsAnalysis) {
  model.SelectRoom(1);
  RoomDetailInput input = RoomDetailInputOf(model);
  EXPECT_EQ(input.path, sample.fxyz + "MES_01.LOG");
  EXPECT_EQ(input.lastCompaction, "99/12/31");
  std::vector<std::string> statuses;
  RoomDetail detail =
      AnalyseRoomDetail(LocalFileSystem(), input, [&](const Progress& p) { statuses.push_back(p.status); });
  EXPECT_EQ(statuses, Texts{Sjis("ﾛｸﾞﾌｧｲﾙの詳細情報を取得中...")});
  EXPECT_EQ(detail.filePath, sample.fxyz + "MES_01.LOG");
  EXPECT_TRUE(detail.roomName.starts_with(Sjis(">雑談")));
  EXPECT_EQ(detail.reportLines[0], Sjis("タイムスタンプ： 01/01/02 03:04:06"));

  std::remove(input.path.c_str());
  EXPECT_THROW(AnalyseRoomDetail(LocalFileSystem(), input), Error);
}

}  // namespace
}  // namespace tessik

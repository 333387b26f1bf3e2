// The program's model: start-up's discovery chain, the host browse, the
// choice of log folder and the personal folder's field, and the forum and
// room lists' acts, with what the user is told and what the view is told.

#include "model/program_model.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "fixtures/wine_prefix_writer.h"
#include "model_fixture.h"
#include "platform/errors.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::ModelFixture;
using testing::SampleStore;
using Texts = std::vector<std::string>;

const std::string kBrowse = "browse:フォルダの選択";

std::string WithoutSeparator(std::string folder) {
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder;
}

TEST(StartUp, ListsTheSharedLogFolderOfTheHostFound) {
  ModelFixture fixture;
  fixture.WriteSampleStore();
  ProgramModel& model = fixture.Start({.top = 1, .left = 2, .personal = Sjis("/ログ/個人")});
  EXPECT_EQ(model.HostFolder(), fixture.store.HostFolder());
  EXPECT_EQ(model.LogFolder(), fixture.store.LogFolder());
  EXPECT_EQ(model.SharedLogFolder(), fixture.store.LogFolder());
  EXPECT_EQ(model.Choice(), LogFolderChoice::kShared);
  EXPECT_EQ(model.PersonalFolderText(), "/ログ/個人");
  EXPECT_EQ(fixture.GoCommands(), (Texts{"FABC", "FXYZ", "PATIO"}));
  EXPECT_EQ(model.Forums().Entries()[1].Name, Sjis("ＸＹＺフォーラム（FXYZ） "));
  EXPECT_TRUE(model.ForumSortAscending());
  EXPECT_TRUE(model.ForumChangeEnabled());
  EXPECT_EQ(model.CountPanel(), "   0 checked /   3 Forum/Patio");
  EXPECT_TRUE(model.CurrentForum().empty());
  EXPECT_TRUE(model.Rooms().Rows().empty());
  EXPECT_TRUE(fixture.user.Log().empty());

  // The personal folder's text goes back to the settings as it came.
  AppSettings written = model.SettingsToWrite(25, -3);
  EXPECT_EQ(written.top, 25);
  EXPECT_EQ(written.left, -3);
  EXPECT_EQ(written.personal, Sjis("/ログ/個人"));
}

TEST(StartUp, EndsByWhatTheSearchFinds) {
  struct Case {
    const char* what;
    bool installed;
    const char* globalDat;  // nullptr: none; "": naming the log folder
    HostSearch search;
    SharedLogFolderOutcome outcome;
    Texts prompts;
    size_t forums;
  } cases[] = {
      {"found", true, "", HostSearch::kThisMachine, SharedLogFolderOutcome::kFound, {}, 1},
      {"no host", false, "", HostSearch::kThisMachine, SharedLogFolderOutcome::kNoHost, {}, 0},
      {"not searched", true, "", HostSearch::kNone, SharedLogFolderOutcome::kNoHost, {}, 0},
      {"no Global.Dat",
       true,
       nullptr,
       HostSearch::kThisMachine,
       SharedLogFolderOutcome::kGlobalDatMissing,
       {"beep:default", "message:指定されたTarvello 97本体フォルダにGlobal.Datが見つかりません"},
       0},
      {"Global.Dat names no reachable folder",
       true,
       "X:\\NOWHERE\\",
       HostSearch::kThisMachine,
       SharedLogFolderOutcome::kUnreachable,
       {},
       0},
      {"Global.Dat names a folder of this machine that is not there",
       true,
       "/nowhere/log/",
       HostSearch::kThisMachine,
       SharedLogFolderOutcome::kUnreachable,
       {},
       0},
  };
  for (const auto& c : cases) {
    ModelFixture fixture;
    fixture.registry.installed = c.installed;
    fixture.store.WriteLog(fixture.store.AddForum("FABC"), "MES_01.LOG", "\r\n");
    fixture.store.WriteFlist({"FABC name"});
    if (c.globalDat != nullptr) {
      if (*c.globalDat == '\0')
        fixture.store.WriteGlobalDat();
      else
        fixture.store.WriteGlobalDat(c.globalDat);
    }
    ProgramModel model(fixture.platform, fixture.user);
    EXPECT_EQ(model.StartUp({}, c.search), c.outcome) << c.what;
    EXPECT_EQ(fixture.user.Log(), c.prompts) << c.what;
    EXPECT_EQ(model.LogFolder().empty(), c.forums == 0) << c.what;
    EXPECT_EQ(model.SharedLogFolder(), model.LogFolder()) << c.what;
    EXPECT_EQ(model.Forums().Entries().size(), c.forums) << c.what;
    EXPECT_EQ(model.CountPanel(), c.forums == 0 ? "   0 checked /   0 Forum/Patio" : "   0 checked /   1 Forum/Patio")
        << c.what;
    EXPECT_TRUE(model.ForumChangeEnabled()) << c.what;
  }
}

// The host browse, while the personal log folder is chosen and FXYZ's rooms
// are listed.
TEST(HostBrowse, TheChosenHostDecidesTheLogFolderAndTheLists) {
  enum class Other { kCancel, kWithGlobalDat, kWithoutGlobalDat, kUnreachable, kMissingNative };
  struct Case {
    const char* what;
    Other other;
    Texts prompts;
    bool hostChanges;
    Texts forums;
    size_t rooms;
    std::string countPanel;
  } cases[] = {
      {"cancelled", Other::kCancel, {kBrowse}, false, {"FMINE"}, 1, "   1 checked /   1 Forum/Patio"},
      {"another host", Other::kWithGlobalDat, {kBrowse}, true, {"FNEW"}, 0, "   0 checked /   1 Forum/Patio"},
      {"no Global.Dat",
       Other::kWithoutGlobalDat,
       {kBrowse, "beep:default", "message:指定されたTarvello 97本体フォルダにGlobal.Datが見つかりません"},
       true,
       {},
       1,
       "   0 checked /   0 Forum/Patio"},
      {"Global.Dat names no reachable folder",
       Other::kUnreachable,
       {kBrowse},
       true,
       {},
       0,
       "   0 checked /   0 Forum/Patio"},
      {"Global.Dat names a folder of this machine that is not there",
       Other::kMissingNative,
       {kBrowse},
       true,
       {},
       0,
       "   0 checked /   0 Forum/Patio"},
  };
  for (const auto& c : cases) {
    ModelFixture fixture;
    fixture.WriteSampleStore();
    fixtures::StoreBuilder other = testing::OtherHost(fixture.dir / "other/", c.other == Other::kWithGlobalDat);
    if (c.other == Other::kUnreachable) other.WriteGlobalDat("X:\\NOWHERE\\LOG\\");
    if (c.other == Other::kMissingNative) other.WriteGlobalDat(fixture.dir / "nowhere/log/");
    ProgramModel& model = fixture.Start();
    model.SetPersonalFolderText(testing::PersonalFolder(fixture.dir / "drive_c/"));
    model.ChangeLogFolderChoice(LogFolderChoice::kPersonal);
    model.SelectForum(0);
    model.SetForumChecked(0, true);
    ASSERT_EQ(fixture.RoomFiles(), Texts{"MES_01.LOG"}) << c.what;

    if (c.other != Other::kCancel) fixture.user.AnswerFolder(WithoutSeparator(other.HostFolder()));
    model.BrowseForHostFolder();
    EXPECT_EQ(fixture.user.Log(), c.prompts) << c.what;
    EXPECT_EQ(model.HostFolder(), c.hostChanges ? other.HostFolder() : fixture.store.HostFolder()) << c.what;
    EXPECT_EQ(fixture.GoCommands(), c.forums) << c.what;
    EXPECT_EQ(model.Rooms().Rows().size(), c.rooms) << c.what;
    EXPECT_EQ(model.CountPanel(), c.countPanel) << c.what;
    EXPECT_EQ(model.Choice(), LogFolderChoice::kPersonal) << c.what;
    if (!c.hostChanges) continue;
    // The shared log folder follows the chosen host.
    std::string log = c.other == Other::kWithGlobalDat ? other.LogFolder() : "";
    EXPECT_EQ(model.LogFolder(), log) << c.what;
    EXPECT_EQ(model.SharedLogFolder(), log) << c.what;
    fixture.user.ClearLog();
    model.ChangeLogFolderChoice(LogFolderChoice::kShared);
    EXPECT_EQ(fixture.GoCommands(), c.other == Other::kWithGlobalDat ? Texts{"FNEW"} : Texts{}) << c.what;
    EXPECT_TRUE(fixture.user.Log().empty()) << c.what;
  }
}

TEST(HostBrowse, AHostInsideAWinePrefixIsReadThroughItsDrives) {
  ModelFixture fixture;
  fixture.WriteSampleStore();
  fixtures::WinePrefix prefix = fixtures::WriteWinePrefix(fixture.dir / "other-wine/");
  fixtures::StoreBuilder store(prefix.hostFolder, prefix.logFolder);
  store.WriteLog(store.AddForum("FWINE"), "MES_01.LOG", "\r\n");
  ProgramModel& model = fixture.Start();

  EXPECT_EQ(model.ChooseHostFolder(prefix.hostFolder), SharedLogFolderOutcome::kFound);
  EXPECT_EQ(model.LogFolder(), prefix.logFolder);
  EXPECT_EQ(fixture.GoCommands(), Texts{"FWINE"});
}

// The log-folder choice changed to "個人ログフォルダ", with the field as typed
// and the browser's answer.
TEST(LogFolderChoice, PersonalFolderDecisions) {
  struct Case {
    const char* what;
    std::string typed;    // "{P}" stands for the personal log folder, without its separator
    std::string browsed;  // the browser's answer; empty: cancel
    Texts prompts;
    LogFolderChoice choice;
    Texts forums;
    std::string field;
  } cases[] = {
      {"existing folder", "{P}/", "", {}, LogFolderChoice::kPersonal, {"FMINE"}, "{P}/"},
      {"without separator", "{P}", "", {}, LogFolderChoice::kPersonal, {"FMINE"}, "{P}"},
      {"host path", "C:\\mine\\logs", "", {}, LogFolderChoice::kPersonal, {"FMINE"}, "C:\\mine\\logs"},
      {"no such folder",
       "{P}/nothing",
       "",
       {"beep:default", "message:指定された個人ログフォルダがみつかりません"},
       LogFolderChoice::kShared,
       {"FABC", "FXYZ", "PATIO"},
       "{P}/nothing"},
      {"empty, browsed",
       "",
       "{P}",
       {"beep:default", "message:個人ログフォルダを指定してください", kBrowse},
       LogFolderChoice::kPersonal,
       {"FMINE"},
       "{P}/"},
      {"empty, cancelled",
       "",
       "",
       {"beep:default", "message:個人ログフォルダを指定してください", kBrowse},
       LogFolderChoice::kShared,
       {"FABC", "FXYZ", "PATIO"},
       ""},
  };
  for (const auto& c : cases) {
    ModelFixture fixture;
    fixture.WriteSampleStore();
    const std::string personal = WithoutSeparator(testing::PersonalFolder(fixture.dir / "drive_c/"));
    auto fill = [&](std::string text) {
      if (auto at = text.find("{P}"); at != std::string::npos) text.replace(at, 3, personal);
      return text;
    };
    ProgramModel& model = fixture.Start();
    model.SetPersonalFolderText(fill(c.typed));
    if (!c.browsed.empty()) fixture.user.AnswerFolder(fill(c.browsed));
    model.ChangeLogFolderChoice(LogFolderChoice::kPersonal);

    EXPECT_EQ(fixture.user.Log(), c.prompts) << c.what;
    EXPECT_EQ(model.Choice(), c.choice) << c.what;
    EXPECT_EQ(fixture.GoCommands(), c.forums) << c.what;
    EXPECT_EQ(model.PersonalFolderText(), fill(c.field)) << c.what;
    EXPECT_EQ(model.LogFolder(), c.choice == LogFolderChoice::kPersonal ? personal + "/" : fixture.store.LogFolder())
        << c.what;
    EXPECT_EQ(model.SharedLogFolder(), fixture.store.LogFolder()) << c.what;
  }
}

// A cancelled browse of the personal folder is no choice of an empty one:
// the field, which the settings keep, stays as it was.
TEST(PersonalFolderBrowse, CancelKeepsTheField) {
  ModelFixture fixture;
  fixture.WriteSampleStore();
  const std::string personal = testing::PersonalFolder(fixture.dir / "drive_c/");
  ProgramModel& model = fixture.Start({.personal = Sjis("C:\\mine\\logs")});
  model.BrowseForPersonalFolder();
  EXPECT_EQ(model.PersonalFolderText(), "C:\\mine\\logs");
  EXPECT_EQ(model.SettingsToWrite(0, 0).personal, "C:\\mine\\logs");
  fixture.user.AnswerFolder(fixture.store.LogFolder());
  model.BrowseForPersonalFolder();
  EXPECT_EQ(model.PersonalFolderText(), fixture.store.LogFolder());
  EXPECT_EQ(fixture.user.Log(), (Texts{kBrowse, kBrowse}));
  // The browser opened at the folder the field named.
  EXPECT_EQ(fixture.user.BrowseStarts(), (Texts{personal, personal}));
}

// Each browser opens at the folder it would change: the host folder, the
// personal folder, else the log folder shown.
TEST(FolderBrowsers, OpenAtTheCurrentFolders) {
  ModelFixture fixture;
  fixture.WriteSampleStore();
  ProgramModel& model = fixture.Start();
  model.BrowseForHostFolder();
  model.BrowseForPersonalFolder();
  model.ChangeLogFolderChoice(LogFolderChoice::kPersonal);
  EXPECT_EQ(fixture.user.BrowseStarts(),
            (Texts{fixture.store.HostFolder(), fixture.store.LogFolder(), fixture.store.LogFolder()}));
}

TEST(LogFolderChoice, SharedWithoutASharedFolderEmptiesBothLists) {
  ModelFixture fixture;
  fixture.registry.installed = false;
  ProgramModel& model = fixture.Start();
  model.SetPersonalFolderText(testing::PersonalFolder(fixture.dir / "drive_c/"));
  model.ChangeLogFolderChoice(LogFolderChoice::kPersonal);
  model.SelectForum(0);
  ASSERT_EQ(fixture.RoomFiles(), Texts{"MES_01.LOG"});

  model.ChangeLogFolderChoice(LogFolderChoice::kShared);
  EXPECT_TRUE(model.LogFolder().empty());
  EXPECT_TRUE(model.Forums().Entries().empty());
  EXPECT_TRUE(model.Rooms().Rows().empty());
  EXPECT_EQ(model.CurrentForum(), "FMINE");
  EXPECT_EQ(model.CountPanel(), "   0 checked /   0 Forum/Patio");
}

TEST(LogFolderChoice, PersonalFolderButtonOnlyFillsTheField) {
  ModelFixture fixture;
  fixture.WriteSampleStore();
  ProgramModel& model = fixture.Start();
  const std::string personal = testing::PersonalFolder(fixture.dir / "drive_c/");
  model.SetPersonalFolderText(personal);
  model.ChangeLogFolderChoice(LogFolderChoice::kPersonal);
  std::string other = fixture.dir / "elsewhere";
  testing::MakeFolder(other);
  fixture.view.changes.clear();

  fixture.user.AnswerFolder(other);
  model.BrowseForPersonalFolder();
  EXPECT_EQ(model.PersonalFolderText(), other + "/");
  EXPECT_EQ(model.LogFolder(), personal);
  EXPECT_EQ(fixture.GoCommands(), Texts{"FMINE"});
  EXPECT_EQ(fixture.view.changes, Texts{"folders"});

  model.BrowseForPersonalFolder();  // cancelled
  EXPECT_EQ(model.PersonalFolderText(), other + "/");
  EXPECT_EQ(fixture.user.Log(), (Texts{kBrowse, kBrowse}));
}

// A check mark changes the count, which tells it from a change of selection:
// only a selection lists the forum's rooms.
TEST(ForumList, CheckMarksRecountAndSelectionListsRooms) {
  ModelFixture fixture;
  fixture.WriteSampleStore();
  ProgramModel& model = fixture.Start();
  model.SelectForum(fixture.ForumRow("FXYZ"));
  EXPECT_EQ(model.CurrentForum(), "FXYZ");
  EXPECT_EQ(fixture.RoomFiles(), (Texts{"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG"}));

  fixture.view.changes.clear();
  model.SetForumChecked(fixture.ForumRow("PATIO"), true);
  EXPECT_EQ(fixture.view.changes, Texts{"count"});
  EXPECT_EQ(model.CountPanel(), "   1 checked /   3 Forum/Patio");
  EXPECT_EQ(model.ShownCheckedCount(), 1);
  EXPECT_EQ(model.CurrentForum(), "FXYZ");

  // The same mark again changes no count: the selected forum is listed again.
  fixture.view.changes.clear();
  model.SetForumChecked(fixture.ForumRow("PATIO"), true);
  EXPECT_EQ(fixture.view.changes, (Texts{"count", "rooms", "shown forum"}));

  model.SelectForum(fixture.ForumRow("PATIO"));
  EXPECT_EQ(model.CurrentForum(), "PATIO\\Garden");
  EXPECT_EQ(fixture.RoomFiles(), Texts{"MES_01.LOG"});
  EXPECT_EQ(model.CountPanel(), "   1 checked /   3 Forum/Patio");

  // No selection: recounted, and the forum shown stays.
  model.SelectForum(std::nullopt);
  EXPECT_EQ(model.CurrentForum(), "PATIO\\Garden");
  EXPECT_EQ(fixture.RoomFiles(), Texts{"MES_01.LOG"});
}

TEST(ForumList, InsertAndDeleteMarkEveryForumWithoutListingRooms) {
  for (bool withStore : {true, false}) {
    ModelFixture fixture;
    if (withStore) fixture.WriteSampleStore();
    ProgramModel& model = fixture.Start();
    fixture.view.changes.clear();
    model.CheckAllForums(true);
    EXPECT_EQ(model.CountPanel(), withStore ? "   3 checked /   3 Forum/Patio" : "   0 checked /   0 Forum/Patio");
    for (const ForumEntry& entry : model.Forums().Entries()) EXPECT_TRUE(entry.Checked);
    EXPECT_EQ(fixture.view.changes, (Texts{"checks", "count"}));
    EXPECT_TRUE(model.ForumChangeEnabled());

    model.CheckAllForums(false);
    EXPECT_EQ(model.CountPanel(), withStore ? "   0 checked /   3 Forum/Patio" : "   0 checked /   0 Forum/Patio");
    for (const ForumEntry& entry : model.Forums().Entries()) EXPECT_FALSE(entry.Checked);
    EXPECT_TRUE(model.CurrentForum().empty());
  }
}

TEST(ForumList, GoCommandColumnTurnsTheOrderWithOrWithoutFlist) {
  for (bool withFlist : {true, false}) {
    ModelFixture fixture;
    fixture.WriteSampleStore();
    if (!withFlist) std::remove(fixture.store.WriteFlist({}).c_str());
    fixture.store.WriteLog(fixture.store.AddForum("FAAA"), "MES_01.LOG", "\r\n");
    ProgramModel& model = fixture.Start();
    // Without FLIST.DAT the list stays in the listing order: forums, then PATIOs.
    EXPECT_EQ(fixture.GoCommands(), (Texts{"FAAA", "FABC", "FXYZ", "PATIO"})) << withFlist;
    model.SelectForum(fixture.ForumRow("FXYZ"));

    model.TurnForumOrder();
    EXPECT_FALSE(model.ForumSortAscending());
    EXPECT_EQ(fixture.GoCommands(), (Texts{"PATIO", "FXYZ", "FABC", "FAAA"})) << withFlist;
    EXPECT_EQ(model.Forums().SelectedEntry()->GoCommand, "FXYZ") << withFlist;

    model.TurnForumOrder();
    EXPECT_TRUE(model.ForumSortAscending());
    EXPECT_EQ(fixture.GoCommands(), (Texts{"FAAA", "FABC", "FXYZ", "PATIO"})) << withFlist;
    EXPECT_EQ(model.CurrentForum(), "FXYZ");
    EXPECT_EQ(model.Forums().SelectedEntry()->GoCommand, "FXYZ") << withFlist;
  }
}

TEST(RoomList, SortChoicesSortTheListedRowsAndKeepTheSelection) {
  struct Case {
    RoomSortKey key;
    SortDirection direction;
    Texts files;
  } cases[] = {
      {RoomSortKey::FileName, SortDirection::kAscending, {"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG"}},
      {RoomSortKey::FileName, SortDirection::kDescending, {"MES_10.LOG", "MES_01.LOG", "AR_00001.LOG"}},
      {RoomSortKey::CompactionDate, SortDirection::kAscending, {"AR_00001.LOG", "MES_01.LOG", "MES_10.LOG"}},
      {RoomSortKey::CompactionDate, SortDirection::kDescending, {"MES_10.LOG", "MES_01.LOG", "AR_00001.LOG"}},
  };
  for (const auto& c : cases) {
    ModelFixture fixture;
    fixture.WriteSampleStore();
    ProgramModel& model = fixture.Start();
    model.SelectForum(fixture.ForumRow("FXYZ"));
    model.SelectRoom(1);
    model.SetRoomSort(c.key, c.direction);
    EXPECT_EQ(fixture.RoomFiles(), c.files);
    EXPECT_EQ(model.Rooms().SelectedRow()->FileName, "MES_10.LOG");
    EXPECT_EQ(model.Rooms().SelectedRow()->RoomName, Sjis("質問と回答"));

    // A forum listed afresh is sorted the same way, with no row selected.
    model.SelectForum(fixture.ForumRow("FABC"));
    model.SelectForum(fixture.ForumRow("FXYZ"));
    EXPECT_EQ(fixture.RoomFiles(), c.files);
    EXPECT_EQ(model.Rooms().SelectedRow(), nullptr);
  }
}

// PATIOs whose names Shift-JIS lacks show the same name; each lists the
// rooms of its own folder.
TEST(ForumList, PatiosThatShowTheSameListTheirOwnRooms) {
  ModelFixture fixture;
  fixture.store.WriteGlobalDat();
  fixture.store.WriteLog(fixture.store.AddPatio("é"), "MES_01.LOG", "\r\n");
  fixture.store.WriteLog(fixture.store.AddPatio("ü"), "MES_02.LOG", "\r\n");
  ProgramModel& model = fixture.Start();
  ASSERT_EQ(fixture.GoCommands(), (Texts{"PATIO", "PATIO"}));
  for (size_t row : {0u, 1u}) {
    model.SelectForum(row);
    EXPECT_EQ(model.CurrentForum(), "PATIO\\?");
    EXPECT_EQ(fixture.RoomFiles(), Texts{row == 0 ? "MES_01.LOG" : "MES_02.LOG"}) << row;
  }
}

// A Global.Dat that is there and cannot be read is an error; a chosen host's
// leaves no other host's forums or rooms on show.
TEST(HostBrowse, AnUnreadableGlobalDatIsAnErrorAndEmptiesTheLists) {
  ModelFixture fixture;
  fixture.WriteSampleStore();
  fixtures::StoreBuilder other = testing::OtherHost(fixture.dir / "other/", false);
  std::filesystem::create_symlink("/proc/self/mem", other.HostFolder() + "Global.Dat");
  ProgramModel& model = fixture.Start();
  model.SelectForum(fixture.ForumRow("FXYZ"));
  ASSERT_FALSE(model.Rooms().Rows().empty());

  fixture.user.AnswerFolder(other.HostFolder());
  EXPECT_THROW(model.BrowseForHostFolder(), Error);
  EXPECT_EQ(model.HostFolder(), other.HostFolder());
  EXPECT_EQ(model.LogFolder(), "");
  EXPECT_EQ(model.SharedLogFolder(), "");
  EXPECT_TRUE(model.Forums().Entries().empty());
  EXPECT_TRUE(model.Rooms().Rows().empty());
  EXPECT_EQ(model.CountPanel(), "   0 checked /   0 Forum/Patio");

  ModelFixture atStartUp;
  atStartUp.WriteSampleStore();
  std::remove((atStartUp.store.HostFolder() + "Global.Dat").c_str());
  std::filesystem::create_symlink("/proc/self/mem", atStartUp.store.HostFolder() + "Global.Dat");
  EXPECT_THROW(atStartUp.Start(), Error);
  EXPECT_TRUE(atStartUp.model->ForumChangeEnabled());
  EXPECT_EQ(atStartUp.model->LogFolder(), "");
}

TEST(RoomList, AForumFolderGoneListsNoRooms) {
  ModelFixture fixture;
  SampleStore sample = fixture.WriteSampleStore();
  ProgramModel& model = fixture.Start();
  for (const char* file : {"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG", "MES.LOG", "ARLIST.DAT"})
    std::remove((sample.fxyz + file).c_str());
  std::remove(sample.fxyz.c_str());
  model.SelectForum(fixture.ForumRow("FXYZ"));
  EXPECT_EQ(model.CurrentForum(), "FXYZ");
  EXPECT_TRUE(model.Rooms().Rows().empty());
}

}  // namespace
}  // namespace tessik

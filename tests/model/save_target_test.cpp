// Where a save may go: never into the host's folders, never a file that
// cannot be written, and a file that is there only once the user agrees.

#include "model/save_target.h"

#include <gtest/gtest.h>

#include "model_fixture.h"
#include "support/child_process.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::ModelFixture;

TEST(ReadOnlyFolders, TheHostsAndEveryLogFolderKnown) {
  ModelFixture fixture;
  fixture.WriteSampleStore();
  const std::string personal = testing::PersonalFolder(fixture.dir / "drive_c/");
  ProgramModel& model = fixture.Start({.personal = Sjis("C:\\mine\\logs")});
  EXPECT_EQ(model.ReadOnlyFolders(), (std::vector<std::string>{fixture.store.HostFolder(), fixture.store.LogFolder(),
                                                               fixture.store.LogFolder(), personal}));
  model.ChangeLogFolderChoice(LogFolderChoice::kPersonal);
  EXPECT_EQ(model.ReadOnlyFolders()[2], personal);

  // Nothing found, nothing named: no folder to keep saves out of.
  ModelFixture bare;
  bare.registry.installed = false;
  EXPECT_TRUE(bare.Start().ReadOnlyFolders().empty());
}

TEST(CheckSaveTarget, NeverIntoTheHostsFolders) {
  ModelFixture fixture;
  const testing::SampleStore store = fixture.WriteSampleStore();
  const std::string personal = testing::PersonalFolder(fixture.dir / "drive_c/");
  ProgramModel& model = fixture.Start({.personal = Sjis("C:\\mine\\logs")});
  const std::vector<std::string> folders = model.ReadOnlyFolders();
  testing::WriteBytes(fixture.dir / "out/old.txt", "old report");
  const std::string log = store.fxyz + "MES_01.LOG";
  const std::string logBytes = testing::ReadBytes(log);
  const std::vector<std::string> hostNames = testing::NamesIn(fixture.store.HostFolder());

  const std::string hostFolders = "Tarvello 97本体フォルダとログフォルダには保存できません";
  struct Case {
    std::string path;
    SaveVerdict verdict;
    std::string message;  // UTF-8; its start for a system's reason
  };
  for (const Case& c : {
           Case{log, SaveVerdict::kRefuse, hostFolders},
           Case{store.fxyz + "report.txt", SaveVerdict::kRefuse, hostFolders},
           Case{fixture.store.HostFolder() + "report.txt", SaveVerdict::kRefuse, hostFolders},
           Case{personal + "FMINE/MES_01.LOG", SaveVerdict::kRefuse, hostFolders},
           Case{fixture.dir / "out/new.txt", SaveVerdict::kWrite, ""},
           Case{fixture.dir / "out/old.txt", SaveVerdict::kAskToReplace,
                "old.txt は既に存在します。\n上書きしますか？"},
           Case{fixture.dir / "out/missing/new.txt", SaveVerdict::kRefuse, fixture.dir / "out/missing/new.txt: "},
           Case{fixture.dir / "out", SaveVerdict::kRefuse, fixture.dir / "out: "},
       }) {
    const SaveCheck check = CheckSaveTarget(c.path, folders);
    EXPECT_EQ(check.verdict, c.verdict) << c.path;
    EXPECT_TRUE(Cp932ToUtf8(check.message).starts_with(c.message)) << c.path << ": " << Cp932ToUtf8(check.message);
  }
  // The check neither writes nor tries the host's folders.
  EXPECT_EQ(testing::ReadBytes(log), logBytes);
  EXPECT_EQ(testing::NamesIn(fixture.store.HostFolder()), hostNames);
  EXPECT_EQ(testing::NamesIn(fixture.dir / "out"), std::vector<std::string>{"old.txt"});
}

TEST(SaveStartFolder, TheLastFileOutsideTheHostsFoldersElseTheDocuments) {
  ModelFixture fixture;
  const testing::SampleStore store = fixture.WriteSampleStore();
  const std::vector<std::string> folders = fixture.Start().ReadOnlyFolders();
  const std::string documents = fixture.dir / "Documents";
  const std::string hostLog = store.fxyz + "MES_01.LOG";
  struct Case {
    std::string lastFile;
    std::string startFolder;
    std::string offered;
  };
  for (const Case& c : {
           Case{"", documents + "/", ""},
           Case{fixture.dir / "out/report.txt", fixture.dir / "out/", fixture.dir / "out/report.txt"},
           Case{hostLog, documents + "/", ""},
       }) {
    EXPECT_EQ(SaveStartFolder(c.lastFile, folders, documents), c.startFolder) << c.lastFile;
    EXPECT_EQ(OfferedSaveName(c.lastFile, folders), c.offered) << c.lastFile;
  }
}

}  // namespace
}  // namespace tessik

#include "hoststore/host_folder.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using testing::FakePlatform;
using testing::MakeFolder;
using testing::RecordingPaths;
using testing::TempDir;
using testing::WriteBytes;

struct TextCase {
  std::string input;
  std::string expected;
};

TEST(HostFolderRules, ServerCommandGivesItsFolderWithTarvelloSpelledOnce) {
  const TextCase cases[] = {
      {"C:\\PROGRA~1\\TARVELLO\\TARVELLO.EXE /automation", "C:\\PROGRA~1\\Tarvello\\"},
      {"C:\\TARVELLO\\TARVELLO\\T.EXE", "C:\\Tarvello\\TARVELLO\\"},
      {"C:\\Apps\\tarvello\\TARVELLO.EXE", "C:\\Apps\\tarvello\\"},
      {"C:TARVELLO.EXE", "C:\\"},
      {Sjis("D:\\ソフト\\TARVELLO.EXE"), Sjis("D:\\ソフト\\")},
      {"TARVELLO.EXE /automation", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HostFolderFromServerCommand(c.input), c.expected) << c.input;
}

TEST(HostFolderRules, UninstallStringNamesTheInstallerLogAfterUnviseAndThreeCharacters) {
  const TextCase cases[] = {
      {"C:\\WINDOWS\\unvise.exe /u C:\\Program Files\\Tarvello\\INSTALL.LOG",
       "C:\\Program Files\\Tarvello\\INSTALL.LOG"},
      {"unvise.exe /u X", "X"},
      {"C:\\WINDOWS\\UNVISE.EXE /u C:\\INSTALL.LOG", ""},
      {"C:\\WINDOWS\\unvise.exe /u ", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(InstallerLogPathFromUninstallString(c.input), c.expected) << c.input;
}

TEST(HostFolderRules, InstallerLogLineLosesItsFirstTwoCharacters) {
  struct Case {
    std::vector<std::string> lines;
    std::string program;
    std::string folder;
  } cases[] = {
      {{"[Files]", "0=C:\\Program Files\\Tarvello\\Readme.txt", "0=C:\\Program Files\\Tarvello\\Tarvello.exe"},
       "C:\\Program Files\\Tarvello\\Tarvello.exe",
       "C:\\Program Files\\Tarvello\\"},
      // An entry numbered 10 or above keeps the "=" and names no usable folder.
      {{"10=C:\\T\\Tarvello.exe", "0=C:\\U\\Tarvello.exe"}, "=C:\\T\\Tarvello.exe", "=C:\\T\\"},
      {{"0=C:\\T\\TARVELLO.EXE", "1=C:\\T\\Tarvello.exe"}, "", ""},
      // The "\" of ソ (83 5C) is no separator.
      {{Sjis("0=C:\\ソTarvello.exe")}, "", ""},
      {{}, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgramPathFromInstallerLog(c.lines), c.program);
    EXPECT_EQ(ProgramFolder(ProgramPathFromInstallerLog(c.lines)), c.folder);
  }
}

TEST(HostFolderRules, ShortcutLivesInTheProgramsFolder) {
  const TextCase cases[] = {
      {"C:\\Menu\\Programs", "C:\\Menu\\Programs\\Tarvello 97\\Tarvello 97.lnk"},
      {"C:\\Menu\\Programs\\", "C:\\Menu\\Programs\\Tarvello 97\\Tarvello 97.lnk"},
      {"", "Tarvello 97\\Tarvello 97.lnk"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortcutPathInProgramsFolder(c.input), c.expected) << c.input;
}

// A drive C with the host installed in three places, one per step, and the
// registry entries of each step switched on as a case asks.
class FindHostFolderTest : public ::testing::Test {
 protected:
  FindHostFolderTest() : fake(dir / "c/") {
    MakeFolder(dir / "c/Auto/Tarvello");
    WriteBytes(dir / "c/Setup/INSTALL.LOG",
               "[Files]\r\n0=C:\\Setup\\Readme.txt\r\n0=C:\\Setup\\Program\\Tarvello.exe\r\n");
    MakeFolder(dir / "c/Setup/Program");
    WriteBytes(dir / "c/Menu/Programs/Tarvello 97/Tarvello 97.lnk", "L");
    MakeFolder(dir / "c/Linked");
    fake.shortcuts.Set(dir / "c/Menu/Programs/Tarvello 97/Tarvello 97.lnk", "C:\\Linked\\TARVEL~1.EXE");
  }

  void Automation(const std::string& command) {
    fake.registry.Set(RegistryRoot::ClassesRoot, "Tarvello.Application\\Clsid", "", "{1234}");
    fake.registry.Set(RegistryRoot::ClassesRoot, "CLSID\\{1234}\\LocalServer32", "", command);
  }
  void Uninstall(const std::string& command) {
    fake.registry.Set(RegistryRoot::LocalMachine,
                      "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarvello 97", "UninstallString",
                      command);
  }
  void Programs(const std::string& folder) {
    fake.registry.Set(RegistryRoot::CurrentUser,
                      "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Programs", folder);
  }

  TempDir dir;
  FakePlatform fake;
};

TEST_F(FindHostFolderTest, EachStepFindsTheHostAlone) {
  Automation("C:\\Auto\\TARVELLO\\TARVELLO.EXE /automation");
  EXPECT_EQ(FindHostFolder(fake.Get()), dir / "c/Auto/Tarvello/");

  fake.registry = {};
  Uninstall("C:\\WINDOWS\\unvise.exe /u C:\\Setup\\INSTALL.LOG");
  EXPECT_EQ(FindHostFolder(fake.Get()), dir / "c/Setup/Program/");

  fake.registry = {};
  Programs("C:\\Menu\\Programs");
  EXPECT_EQ(FindHostFolder(fake.Get()), dir / "c/Linked/");
}

TEST_F(FindHostFolderTest, TheFirstStepThatFindsAReachableFolderWins) {
  Automation("C:\\Auto\\TARVELLO\\TARVELLO.EXE");
  Uninstall("C:\\WINDOWS\\unvise.exe /u C:\\Setup\\INSTALL.LOG");
  Programs("C:\\Menu\\Programs");
  EXPECT_EQ(FindHostFolder(fake.Get()), dir / "c/Auto/Tarvello/");

  Automation("C:\\Gone\\TARVELLO.EXE");  // names nothing reachable
  EXPECT_EQ(FindHostFolder(fake.Get()), dir / "c/Setup/Program/");

  Uninstall("C:\\WINDOWS\\unvise.exe /u C:\\Setup\\MISSING.LOG");  // an unreadable log
  EXPECT_EQ(FindHostFolder(fake.Get()), dir / "c/Linked/");

  Programs("C:\\Elsewhere");
  EXPECT_EQ(FindHostFolder(fake.Get()), "");
}

TEST_F(FindHostFolderTest, AFolderTheMapperNamesCountsOnlyWhenItExists) {
  Automation("C:\\Auto\\TARVELLO\\TARVELLO.EXE");
  RecordingPaths nowhere;  // maps every path to one below "/mapped/", which does not exist
  const Platform platform{LocalFileSystem(), fake.registry, fake.shortcuts, nowhere, fake.notifier, fake.clock};
  EXPECT_EQ(FindHostFolder(platform), "");
}

TEST_F(FindHostFolderTest, NothingRegisteredFindsNothing) {
  EXPECT_EQ(FindHostFolder(fake.Get()), "");
  EXPECT_TRUE(fake.notifier.messages.empty());
}

}  // namespace
}  // namespace tessik

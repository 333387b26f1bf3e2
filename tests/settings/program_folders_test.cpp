// Where the program finds its help file and keeps its settings: beside the
// executable in the build folder, in the prefix's documentation folder and
// the user's configuration folder once installed.

#include "settings/program_folders.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "settings/settings_file.h"
#include "support/temp_dir.h"

namespace tessik {
namespace {

using testing::MakeFolder;
using testing::TempDir;
using testing::WriteBytes;

// Sets an environment variable (or removes it) for one test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(previous_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value)
      ::setenv(name_, value->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> previous_;
};

class ProgramFoldersTest : public ::testing::Test {
 protected:
  TempDir dir;
  ScopedEnv config{"XDG_CONFIG_HOME", dir / "config"};
  InstallLayout layout{"/usr/bin/", "../share/doc/tessik/"};
};

TEST_F(ProgramFoldersTest, BuildFolderKeepsHelpSettingsAndReportsBesideTheExecutable) {
  WriteBytes(dir / "build/bin/Tessik.TXT", "help");
  for (const std::string& executableFolder : {dir / "build/bin", dir / "build/bin/"}) {
    ProgramFolders folders = FindProgramFolders(executableFolder, layout);
    EXPECT_FALSE(folders.installed) << executableFolder;
    EXPECT_EQ(folders.helpFolder, dir / "build/bin/");
    EXPECT_EQ(folders.settingsPath, dir / "build/bin/Tessik.INI");
    EXPECT_EQ(folders.reportFolder, dir / "build/bin/");
  }
}

// The executable's folder can be written here, as /usr/bin can by root: an
// installed program still keeps its settings in the configuration folder.
TEST_F(ProgramFoldersTest, InstalledUnderAnyPrefixUsesTheDocumentationAndConfigurationFolders) {
  MakeFolder(dir / "prefix/bin");
  MakeFolder(dir / "prefix/share/doc/tessik");
  for (const std::string& executableFolder : {dir / "prefix/bin", dir / "prefix/bin/", dir / "prefix/./bin/"}) {
    ProgramFolders folders = FindProgramFolders(executableFolder, layout);
    EXPECT_TRUE(folders.installed) << executableFolder;
    EXPECT_EQ(folders.helpFolder, dir / "prefix/share/doc/tessik/");
    EXPECT_EQ(folders.settingsPath, dir / "config/Tessik/Tessik.INI");
    EXPECT_EQ(folders.reportFolder, "");  // the user's documents
  }
}

// Where the documentation is left out of an install (as some systems do),
// the bin folder the program was built for still tells.
TEST_F(ProgramFoldersTest, TheBinFolderBuiltForIsInstalledWithoutItsDocumentation) {
  MakeFolder(dir / "usr/bin");
  layout.binFolder = dir / "usr/bin/";
  ProgramFolders folders = FindProgramFolders(dir / "usr/bin", layout);
  EXPECT_TRUE(folders.installed);
  EXPECT_EQ(folders.helpFolder, dir / "usr/share/doc/tessik/");
  EXPECT_EQ(folders.settingsPath, dir / "config/Tessik/Tessik.INI");
}

TEST_F(ProgramFoldersTest, ABinFolderWithoutTheInstallLayoutIsNoInstall) {
  MakeFolder(dir / "prefix/bin");
  MakeFolder(dir / "prefix/share/doc");  // no tessik/ in it
  ProgramFolders folders = FindProgramFolders(dir / "prefix/bin/", layout);
  EXPECT_FALSE(folders.installed);
  EXPECT_EQ(folders.settingsPath, dir / "prefix/bin/Tessik.INI");
}

TEST_F(ProgramFoldersTest, TheBuiltLayoutIsAnAbsoluteBinFolderAndARelativeHelpFolder) {
  InstallLayout built = BuiltInstallLayout();
  ASSERT_FALSE(built.binFolder.empty());
  EXPECT_EQ(built.binFolder.front(), '/');
  EXPECT_EQ(built.binFolder.back(), '/');
  ASSERT_FALSE(built.helpFromBin.empty());
  EXPECT_NE(built.helpFromBin.front(), '/');
  EXPECT_EQ(built.helpFromBin.back(), '/');
}

TEST(UserSettings, ConfigurationFolderFromXdgElseHome) {
  TempDir dir;
  struct Case {
    std::optional<std::string> xdg;
    std::string expected;
  };
  const Case cases[] = {
      {dir / "xdg", dir / "xdg/Tessik/Tessik.INI"},
      {"relative/xdg", dir / "home/.config/Tessik/Tessik.INI"},  // only an absolute path counts
      {"", dir / "home/.config/Tessik/Tessik.INI"},
      {std::nullopt, dir / "home/.config/Tessik/Tessik.INI"},
  };
  ScopedEnv home("HOME", dir / "home");
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(UserSettingsFilePath(), c.expected) << c.xdg.value_or("(unset)");
  }
}

}  // namespace
}  // namespace tessik

#include "platform/wine/host_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/temp_dir.h"
#include "text/codec.h"
#include "text/dbcs.h"

namespace tessik {
namespace {

namespace fs = std::filesystem;
using testing::MakeFolder;
using testing::TempDir;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(HostServices, UsesWinesOwnPrefix) {
  {
    ScopedEnv prefix("WINEPREFIX", "/srv/wine/tarvello");
    EXPECT_EQ(DefaultWinePrefix(), "/srv/wine/tarvello/");
    EXPECT_EQ(HostServices().prefixFolder(), "/srv/wine/tarvello/");
  }
  ScopedEnv prefix("WINEPREFIX", "");
  ScopedEnv home("HOME", "/home/taro");
  EXPECT_EQ(DefaultWinePrefix(), "/home/taro/.wine/");
}

// The host's registry entries and start-menu shortcut, as Wine keeps them,
// lead to the host's folder of this machine.
TEST(HostServices, LeadFromTheRegistryAndTheShortcutToTheHostFolder) {
  TempDir prefix;
  for (const char* file : {"system.reg", "user.reg"})
    fs::copy_file(TESSIK_TEST_DATA "/wine-registry/" + std::string(file), prefix / file);
  MakeFolder(prefix / "dosdevices");
  fs::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
  MakeFolder(prefix / "drive_c/Program Files/Tarvello");
  const std::string startMenu = "drive_c/users/taro/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/";
  MakeFolder(prefix / (startMenu + "Tarvello 97"));
  fs::copy_file(TESSIK_TEST_DATA "/lnk/wine/wine8-ja_JP-IShellLinkA_tarvello.lnk",
                prefix / (startMenu + "Tarvello 97/Tarvello 97.lnk"));
  const std::string hostFolder = prefix / "drive_c/Program Files/Tarvello/";

  HostServices services(prefix.path());
  const RegistryReader& registry = services.registry();
  const HostPathMapper& paths = services.paths();

  std::string server =
      registry.ReadText(RegistryRoot::ClassesRoot, "CLSID\\{12345678-1234-1234-1234-123456789ABC}\\LocalServer32", "");
  EXPECT_EQ(paths.ToNative(FolderPart(server, true)), hostFolder);

  std::string programs = registry.ReadText(
      RegistryRoot::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Programs");
  std::string shortcut = paths.ToNative(WithTrailingBackslash(programs) + "Tarvello 97\\Tarvello 97.lnk");
  ASSERT_FALSE(shortcut.empty());
  std::string target = services.shortcuts().Resolve(shortcut);
  EXPECT_EQ(target, "C:\\Program Files\\Tarvello\\Tarvello.exe");
  EXPECT_EQ(paths.ToNative(FolderPart(target)), hostFolder);
}

}  // namespace
}  // namespace tessik

#include "platform/wine/wine_path_mapper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/wine/short_names.h"
#include "platform/wine/wine_unicode.h"
#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

namespace fs = std::filesystem;
using testing::MakeFolder;
using testing::TempDir;
using testing::WriteBytes;

// A prefix as Wine lays it out, with the host installed and Japanese folders
// whose names hold 0x5C as a second byte (表 95 5C, ソ 83 5C).
class WinePathMapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeFolder(prefix / "dosdevices");
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
    fs::create_directory_symlink(outside.path() + "unix", prefix / "dosdevices/z:");
    fs::create_directory_symlink("/", prefix / "dosdevices/d:");
    fs::create_directory_symlink(prefix / "drive_c/gone", prefix / "dosdevices/e:");  // a dangling link
    WriteBytes(prefix / "drive_c/Program Files/Tarvello/Tarvello.exe", "MZ");
    MakeFolder(prefix / "drive_c/Program Files (x86)");
    MakeFolder(prefix / "drive_c/日本語のフォルダ/表ソ/LOG");
    MakeFolder(prefix / "dosdevices/unc/server/share/docs");
    MakeFolder(outside / "unix/home");
  }

  std::string C(std::string_view rest) { return prefix.path() + "drive_c" + std::string(rest); }

  TempDir prefix;
  TempDir outside;
};

TEST_F(WinePathMapperTest, MapsWindowsPathsIntoThePrefix) {
  WinePathMapper mapper(prefix.path());
  std::string japaneseHash = Utf16ToUtf8(WineHashedShortName(u"日本語のフォルダ"));
  struct Case {
    std::string host;  // UTF-8 here, CP932 when asked
    std::string native;
  } cases[] = {
      {"C:\\Program Files\\Tarvello\\Tarvello.exe", C("/Program Files/Tarvello/Tarvello.exe")},
      {"c:\\PROGRAM FILES\\tarvello\\TARVELLO.EXE", C("/Program Files/Tarvello/Tarvello.exe")},
      {"C:\\PROGRA~1\\TARVELLO\\TARVELLO.EXE", C("/Program Files/Tarvello/Tarvello.exe")},
      {"C:\\PROGRA~2\\", C("/Program Files (x86)/")},
      {"C:\\PROG~FBU\\Tarvello\\", C("/Program Files/Tarvello/")},
      {"C:\\prog~5p2", C("/Program Files (x86)")},
      {"C:\\日本語のフォルダ\\表ソ\\LOG\\", C("/日本語のフォルダ/表ソ/LOG/")},
      {"C:\\日本語~1\\表ソ\\", C("/日本語のフォルダ/表ソ/")},
      {"C:\\" + japaneseHash + "\\表ソ", C("/日本語のフォルダ/表ソ")},
      {"C:/Program Files/Tarvello", C("/Program Files/Tarvello")},
      {"C:\\Program Files\\..\\Program Files\\.\\Tarvello", C("/Program Files/Tarvello")},
      {"C:\\..\\..\\Program Files", C("/Program Files")},
      {"C:\\", C("/")},
      {"C:", C("/")},
      {"Z:\\home\\", outside.path() + "unix/home/"},
      {"D:\\", "/"},
      {"\\\\SERVER\\share\\Docs", prefix.path() + "dosdevices/unc/server/share/docs"},
      {"/home/user/ログ/", "/home/user/ログ/"},  // a path of this machine as it stands
      {"C:\\Missing\\x", ""},
      {"C:\\PROGRA~3", ""},
      {"C:\\Program Files\\Tarvello\\Tarvello.exe\\more", ""},
      {"C:\\Program Files\\Tarvello\\Tarvello.exe\\", ""},  // a file named as a folder
      {"E:\\", ""},
      {"Q:\\anything", ""},
      {"Tarvello.exe", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(mapper.ToNative(Sjis(c.host)), c.native) << c.host;
}

TEST_F(WinePathMapperTest, FindsDriveCWithoutDosdevicesLinks) {
  fs::remove_all(prefix / "dosdevices");
  WinePathMapper mapper(prefix.path());
  EXPECT_EQ(mapper.DriveFolder('C'), C("/"));
  EXPECT_EQ(mapper.ToNative("C:\\Program Files\\Tarvello\\"), C("/Program Files/Tarvello/"));
  EXPECT_EQ(mapper.DriveFolder('z'), "");
  EXPECT_EQ(WinePathMapper("/no/such/prefix").ToNative("C:\\Program Files"), "");
}

}  // namespace
}  // namespace tessik

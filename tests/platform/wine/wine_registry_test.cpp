#include "platform/wine/wine_registry.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "text/codec.h"

namespace tessik {
namespace {

using namespace std::string_literals;
using testing::MakeFolder;
using testing::TempDir;
using testing::WriteBytes;

constexpr auto HKCR = RegistryRoot::ClassesRoot;
constexpr auto HKLM = RegistryRoot::LocalMachine;
constexpr auto HKCU = RegistryRoot::CurrentUser;

constexpr char kMachineHeader[] =
    "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n\n";
constexpr char kUserHeader[] =
    "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n\n";
constexpr char kShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr char kUserShellFolders[] =
    "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\User Shell Folders";

struct Read {
  RegistryRoot root;
  const char* key;  // UTF-8 here, CP932 when asked
  const char* value;
  const char* text;  // what the reader returns, in UTF-8 here
};

void ExpectReads(const WineRegistry& registry, std::initializer_list<Read> reads) {
  for (const auto& r : reads)
    EXPECT_EQ(registry.ReadText(r.root, Sjis(r.key), Sjis(r.value)), Sjis(r.text)) << r.key << " / " << r.value;
}

TEST(WineRegistry, ReadsTheHostsEntriesFromARealPrefix) {
  WineRegistry registry(TESSIK_TEST_DATA "/wine-registry");
  ExpectReads(
      registry,
      {
          {HKCR, "Tarvello.Application\\Clsid", "", "{12345678-1234-1234-1234-123456789ABC}"},
          {HKCR, "CLSID\\{12345678-1234-1234-1234-123456789ABC}\\LocalServer32", "",
           "C:\\PROGRA~1\\TARVELLO\\TARVELLO.EXE /automation"},
          {HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarvello 97", "UninstallString",
           "C:\\WINDOWS\\unvise.exe /u C:\\Program Files\\Tarvello\\INSTALL.LOG"},
          {HKCU, "Software\\Test", "名前", "日本語のテスト"},
          {HKCU, kShellFolders, "Programs",
           "C:\\users\\taro\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs"},
          {HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", "Programs",
           "%USERPROFILE%\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs"},
          {HKLM, kShellFolders, "Common Programs", "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs"},
          {HKCU, "Software\\Test", "missing", ""},
          {HKCU, "Software\\Missing", "", ""},
          {HKCR, "Tarvello.Application", "", ""},  // implied by its subkey only
          {HKLM, "Software\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\S-1-5-21-0-0-0-1000", "Flags", ""},
      });
  EXPECT_EQ(registry.ExpandVariables("%USERPROFILE%\\x %windir%\\y %NoSuchName% 100% %SystemDrive%"),
            "C:\\users\\taro\\x C:\\windows\\y %NoSuchName% 100% C:");
}

TEST(WineRegistry, ReadsThe32BitViewFirstThenThePlainKeys) {
  TempDir prefix;
  WriteBytes(prefix / "system.reg",
             std::string(kMachineHeader) +
                 "[Software\\\\Classes\\\\Wow6432Node\\\\Tarvello.Application\\\\Clsid] 1\n@=\"{32}\"\n"
                 "[Software\\\\Classes\\\\Tarvello.Application\\\\Clsid] 1\n@=\"{64}\"\n"
                 "[Software\\\\Classes\\\\Wow6432Node\\\\CLSID\\\\{32}\\\\LocalServer32] 1\n@=\"C:\\\\A\\\\A.EXE\"\n"
                 "[Software\\\\Classes\\\\OnlyPlain] 1\n@=\"plain class\"\n"
                 "[Software\\\\Classes\\\\Shared] 1\n@=\"machine class\"\n"
                 "[Software\\\\Wow6432Node\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Tarvello 97] 1\n"
                 "\"UninstallString\"=\"32-bit\"\n"
                 "[Software\\\\Wow6432Node\\\\Vendor] 1\n#link\n"
                 "\"SymbolicLinkValue\"=hex(6):5c,00\n"
                 "[Software\\\\Vendor] 1\n\"Shared\"=\"through the link\"\n"
                 "[System\\\\Setup] 1\n\"Plain\"=\"system keys are never redirected\"\n");
  WriteBytes(prefix / "user.reg", std::string(kUserHeader) +
                                      "[Software\\\\Classes\\\\Shared] 1\n@=\"user class\"\n"
                                      "[Software\\\\Test] 1\n\"v\"=\"user value\"\n");
  WineRegistry registry(prefix.path());
  ExpectReads(registry, {
                            {HKCR, "Tarvello.Application\\Clsid", "", "{32}"},
                            {HKCR, "CLSID\\{32}\\LocalServer32", "", "C:\\A\\A.EXE"},
                            {HKCR, "OnlyPlain", "", "plain class"},
                            {HKCR, "Shared", "", "user class"},
                            {HKLM, "Software\\Classes\\Tarvello.Application\\Clsid", "", "{32}"},
                            {HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarvello 97",
                             "UninstallString", "32-bit"},
                            {HKLM, "Software\\Vendor", "Shared", "through the link"},
                            {HKLM, "System\\Setup", "Plain", "system keys are never redirected"},
                            {HKCU, "Software\\Test", "v", "user value"},
                        });
}

TEST(WineRegistry, FallsBackToUserShellFoldersWithItsVariablesExpanded) {
  const std::string expandable = "\"Programs\"=str(2):\"%USERPROFILE%\\\\Start Menu\\\\Programs\"\n";
  const std::string profileList =
      "[Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\\\\ProfileList\\\\S-1-5-21-0-0-0-1000] 1\n"
      "\"ProfileImagePath\"=\"C:\\\\users\\\\\\x592a\\x90ce\"\n";
  struct Case {
    const char* what;
    std::string machine;
    std::string user;
    std::vector<std::string> userFolders;
    const char* programs;
  } cases[] = {
      {"from the user's environment",
       "",
       "[Volatile Environment] 1\n\"USERPROFILE\"=\"C:\\\\users\\\\env\"\n",
       {},
       "C:\\users\\env\\Start Menu\\Programs"},
      {"from the profile list", profileList, "", {}, "C:\\users\\太郎\\Start Menu\\Programs"},
      {"from the one user folder", "", "", {"Public", "花子"}, "C:\\users\\花子\\Start Menu\\Programs"},
      {"unknown", "", "", {}, "%USERPROFILE%\\Start Menu\\Programs"},
  };
  for (const auto& c : cases) {
    TempDir prefix;
    WriteBytes(prefix / "system.reg", kMachineHeader + c.machine);
    WriteBytes(prefix / "user.reg", kUserHeader + c.user + "[" + kUserShellFolders + "] 1\n" + expandable);
    for (const auto& folder : c.userFolders) MakeFolder(prefix / ("drive_c/users/" + folder));
    WineRegistry registry(prefix.path());
    EXPECT_EQ(registry.ReadText(HKCU, kShellFolders, "Programs"), Sjis(c.programs)) << c.what;
  }
}

TEST(WineRegistry, ExpandsNestedVariablesAndGivesQuestionMarksForTextsOutsideCp932) {
  TempDir prefix;
  WriteBytes(prefix / "system.reg",
             std::string(kMachineHeader) +
                 "[Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion] 1\n\"SystemRoot\"=\"D:\\\\win\"\n"
                 "[System\\\\CurrentControlSet\\\\Control\\\\Session Manager\\\\Environment] 1\n"
                 "\"windir\"=str(2):\"%SystemRoot%\"\n\"LOOP\"=str(2):\"%LOOP%x\"\n");
  WriteBytes(prefix / "user.reg",
             std::string(kUserHeader) + "[Software\\\\\\xff21] 1\n\"v\"=\"caf\\xe9 \\xd83c\\xdf0e \\x8868\\x30bd\"\n");
  WineRegistry registry(prefix.path());
  EXPECT_EQ(registry.ExpandVariables("%WINDIR%\\system32"), "D:\\win\\system32");
  EXPECT_NE(registry.ExpandVariables("%LOOP%").find("%LOOP%"), std::string::npos);  // ends, unexpanded
  // The key is full-width "Ａ", asked for as "ａ".
  EXPECT_EQ(registry.ReadText(HKCU, Sjis("software\\ａ"), "V"), "caf? ? " + Sjis("表ソ"));
}

TEST(WineRegistry, AProgramsFolderExpandingPastWindowsCapIsMissing) {
  std::string copies;
  for (int i = 0; i < 16; ++i) copies += "%A%";
  TempDir prefix;
  WriteBytes(prefix / "system.reg", kMachineHeader);
  WriteBytes(prefix / "user.reg", kUserHeader + "[Environment] 1\n\"A\"=str(2):\""s + copies + "\"\n[" +
                                      kUserShellFolders + "] 1\n\"Programs\"=str(2):\"%A%\"\n");
  WineRegistry registry(prefix.path());
  EXPECT_EQ(registry.ReadText(HKCU, kShellFolders, "Programs"), "");
  EXPECT_EQ(registry.ExpandVariables("%A%"), "");
  EXPECT_EQ(registry.ExpandVariables("%SystemDrive%"), "C:");
}

TEST(WineRegistry, AMissingOrDamagedPrefixReadsAsEmpty) {
  TempDir prefix;
  WineRegistry missing(prefix.path() + "nothing-here");
  EXPECT_EQ(missing.ReadText(HKCR, "Tarvello.Application\\Clsid", ""), "");
  WriteBytes(prefix / "system.reg", "\x00\xff[[[\n"s + "@=\"x\n[Software\\\\Classes\\\\A] 1\n@=\"ok\"\n\"\\");
  WriteBytes(prefix / "user.reg", "");
  WineRegistry damaged(prefix.path());
  EXPECT_EQ(damaged.ReadText(HKCR, "A", ""), "ok");
}

}  // namespace
}  // namespace tessik

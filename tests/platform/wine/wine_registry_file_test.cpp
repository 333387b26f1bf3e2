#include "platform/wine/wine_registry_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/read_only_file.h"

namespace tessik {
namespace {

constexpr std::string_view kHeader =
    "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n\n";

std::string Text(const WineRegistryFile& file, std::string_view key, std::string_view name) {
  const RegistryValue* value = file.Find(key, name);
  return value ? value->text : "<absent>";
}

TEST(WineRegistryFile, ReadsEscapesAsWineWritesThem) {
  struct Case {
    const char* stored;
    const char* text;
  } cases[] = {
      {R"(C:\\PROGRA~1\\TARVELLO\\TARVELLO.EXE /automation)", R"(C:\PROGRA~1\TARVELLO\TARVELLO.EXE /automation)"},
      {R"(\"C:\\Program Files\\a.exe\" %1)", R"("C:\Program Files\a.exe" %1)"},
      {R"(yyyy\x5e74M\x6708d\x65e5dddd)", "yyyy年M月d日dddd"},  // at most four hex digits
      {R"(caf\xe9 tab\tend)", "café tab\tend"},                 // fewer than four
      {R"(\xd83c\xdf0e)", "🌎"},                                 // a surrogate pair
      {R"(C:\\windows\\system32\\xaudio2_4.dll)", R"(C:\windows\system32\xaudio2_4.dll)"},
      {R"(bell\a esc\e oct\101\060)", "bell\a esc\x1b octA0"},
      {R"(cut\0here)", "cut"},  // the text ends at a zero character
      {"raw \xe6\x97\xa5", "raw 日"},
  };
  for (const auto& c : cases) {
    std::string content = std::string(kHeader) + "[Software\\\\T] 1\n\"v\"=\"" + c.stored + "\"\n";
    EXPECT_EQ(Text(WineRegistryFile::Parse(content), "Software\\T", "v"), c.text) << c.stored;
  }
}

TEST(WineRegistryFile, ReadsKeysValueKindsAndWrappedData) {
  auto file = WineRegistryFile::Parse(std::string(kHeader) +
                                      "[Software\\\\EscTest\\\\a\\[b\\]c] 1797108038\n"
                                      "#time=1dd8a790be61e76\n"
                                      "@=\"default\"\n"
                                      "\"\\x540d\\x524d\"=\"\\x65e5\\x672c\"\n"
                                      "\"Expand\"=str(2):\"%USERPROFILE%\\\\Start Menu\"\n"
                                      "\"Multi\"=str(7):\"first\\0second\\0\"\n"
                                      "\"Flags\"=dword:00000001\n"
                                      "\"Bin\"=hex:01,02,\\\n  03,04\n"
                                      "\"Wrapped\"=hex(2):41,00,42,00,\\\n  43,00,00,00\n"
                                      "\"Link\"=hex(6):5c,00,52,00\n"
                                      "\"After\"=\"still read\"\n"
                                      "\"Odd\"=weird:stuff\n");
  const std::string key = "software\\ESCTEST\\A[B]C";  // names compare without regard to case
  EXPECT_EQ(Text(file, key, ""), "default");
  EXPECT_EQ(Text(file, key, "名前"), "日本");
  EXPECT_EQ(Text(file, key, "expand"), "%USERPROFILE%\\Start Menu");
  EXPECT_EQ(file.Find(key, "Expand")->type, kRegExpandSz);
  EXPECT_EQ(Text(file, key, "Multi"), "first");
  EXPECT_EQ(Text(file, key, "Wrapped"), "ABC");
  EXPECT_EQ(Text(file, key, "After"), "still read");
  EXPECT_FALSE(file.Find(key, "Flags")->IsText());
  EXPECT_FALSE(file.Find(key, "Bin")->IsText());
  EXPECT_EQ(file.Find(key, "Odd"), nullptr);
  EXPECT_EQ(file.Find("Software\\EscTest", ""), nullptr);  // a parent only implied
  EXPECT_TRUE(file.HasKey("\\Software\\\\EscTest\\a[b]c\\"));
  EXPECT_EQ(file.root(), "REGISTRY\\User\\S-1-5-21-0-0-0-1000");
}

TEST(WineRegistryFile, ReadsTheRealFilesOfAPrefix) {
  auto machine = WineRegistryFile::Load(TESSIK_TEST_DATA "/wine-registry/system.reg");
  auto user = WineRegistryFile::Load(TESSIK_TEST_DATA "/wine-registry/user.reg");
  EXPECT_GT(machine.KeyCount(), 1000u);
  EXPECT_EQ(Text(machine, "Software\\Classes\\Tarvello.Application\\Clsid", ""),
            "{12345678-1234-1234-1234-123456789ABC}");
  EXPECT_EQ(Text(machine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarvello 97", "UninstallString"),
            "C:\\WINDOWS\\unvise.exe /u C:\\Program Files\\Tarvello\\INSTALL.LOG");
  EXPECT_EQ(Text(user, "Software\\Test", "名前"), "日本語のテスト");
  EXPECT_EQ(Text(user, "Control Panel\\International", "sLongDate"), "yyyy年M月d日dddd");
  EXPECT_TRUE(user.HasKey("Control Panel\\International\\🌎🌏🌍"));
  EXPECT_EQ(user.root(), "REGISTRY\\User\\S-1-5-21-0-0-0-1000");
  EXPECT_EQ(WineRegistryFile::Load(TESSIK_TEST_DATA "/no such file.reg").KeyCount(), 0u);
}

TEST(WineRegistryFile, ATruncatedFileYieldsWhatCouldBeRead) {
  std::string content = std::string(kHeader) +
                        "[Software\\\\A] 1\n\"Name\"=\"value \\x65e5\"\n\"Bin\"=hex(2):41,00,\\\n  42,00\n"
                        "[Software\\\\B\\[x\\]] 1\n@=str(7):\"a\\0b\\0\"\n";
  for (size_t length = 0; length <= content.size(); ++length) {
    auto file = WineRegistryFile::Parse(std::string_view(content).substr(0, length));
    const RegistryValue* value = file.Find("Software\\A", "Name");
    if (value) {
      EXPECT_EQ(value->text, "value 日") << length;  // never a cut text
    }
  }
  EXPECT_EQ(Text(WineRegistryFile::Parse(content), "Software\\B[x]", ""), "a");

  // The real file cut every 97 bytes: the test value is there exactly when its line is.
  std::string bytes = ReadWholeFile(TESSIK_TEST_DATA "/wine-registry/user.reg");
  const std::string_view valueEnd = "\\x30c6\\x30b9\\x30c8\"";
  ASSERT_NE(bytes.find(valueEnd), std::string::npos);
  size_t lineEnd = bytes.find(valueEnd) + valueEnd.size();
  for (size_t length = 0; length < bytes.size(); length += 97) {
    auto cut = WineRegistryFile::Parse(std::string_view(bytes).substr(0, length));
    EXPECT_EQ(Text(cut, "Software\\Test", "名前"), length >= lineEnd ? "日本語のテスト" : "<absent>") << length;
  }
}

TEST(WineRegistryFile, DamagedLinesAreSkipped) {
  auto file = WineRegistryFile::Parse(
      "garbage\n[Software\\\\Open\n\"Lost\"=\"x\"\n\"unterminated\n\x01\x02\xff\n@=str(\n@=hex(zz):00\n"
      "[Software\\\\Good] 1\n\"Bad\"=\"no end\n\"Ok\"=\"fine\"\n\"Hex\"=hex(1):41,00,\\\n");
  EXPECT_EQ(file.Find("Software\\Open", "Lost"), nullptr);
  EXPECT_EQ(Text(file, "Software\\Good", "Ok"), "fine");
  EXPECT_EQ(file.Find("Software\\Good", "Bad"), nullptr);
  EXPECT_EQ(file.Find("Software\\Good", "Hex"), nullptr);  // the file ends inside its data
}

}  // namespace
}  // namespace tessik

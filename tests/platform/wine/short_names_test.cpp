#include "platform/wine/short_names.h"

#include <gtest/gtest.h>

#include "platform/wine/wine_unicode.h"
#include "text/codec.h"

namespace tessik {
namespace {

std::string WineShort(std::string_view utf8) { return Utf16ToUtf8(WineHashedShortName(Utf8ToUtf16(utf8))); }

TEST(ShortNames, WineMakesHashedNamesLikeItsOwn) {
  // The first two as Wine 8.0 itself reported them for a prefix's folders.
  EXPECT_EQ(WineShort("Program Files"), "PROG~FBU");
  EXPECT_EQ(WineShort("Program Files (x86)"), "PROG~5P2");
  EXPECT_EQ(WineShort("program files"), "PROG~FBU");  // the hash ignores case
  EXPECT_EQ(WineShort("Tarvello Application.exe").substr(0, 5), "TARV~");
  EXPECT_EQ(WineShort("Tarvello Application.exe").substr(8), ".EXE");
  EXPECT_EQ(WineShort("ab cd").substr(0, 5), "AB_C~");               // invalid characters become "_"
  EXPECT_EQ(WineShort("a.b.long extension").substr(0, 5), "A_B~~");  // stops at the last dot
  EXPECT_EQ(WineShort("a.b.long extension").substr(8), ".LON");
  EXPECT_EQ(WineShort("日本語のフォルダ").substr(0, 5), "____~");
  EXPECT_EQ(WineShort(".hidden folder").substr(0, 5), "_HID~");  // a leading dot starts no extension
  EXPECT_EQ(WineShort("").size(), 0u);
}

TEST(ShortNames, FindsTheLongNameOfAWineShortName) {
  std::vector<std::u16string> names = {u"Common Files", u"Program Files", u"Program Files (x86)"};
  EXPECT_EQ(FindWineShortName(names, u"PROG~FBU"), 1u);
  EXPECT_EQ(FindWineShortName(names, u"prog~5p2"), 2u);
  EXPECT_EQ(FindWineShortName(names, u"PROG~XXX"), std::string::npos);
}

TEST(ShortNames, FindsTheLongNameOfANumberedWindowsShortName) {
  std::vector<std::string> names = {
      "Common Files",    "PROGRA",   "Program Files",          "Program Files (x86)", "Programming notes.txt",
      "Tarvello 97.lnk", "TARVEL~1", Sjis("日本語のフォルダ"), "Microsoft.NET"};
  struct Case {
    std::string shortName;
    size_t index;
  } cases[] = {
      {"PROGRA~1", 2},
      {"progra~2", 3},
      {"PROGRA~3", std::string::npos},
      {"PROGRA~1.TXT", 4},
      {"TARVEL~1.LNK", 5},
      {"COMMON~1", 0},
      {Sjis("日本語~1"), 7},
      {"MICROS~1.NET", 8},
      {"PROGRA~0", std::string::npos},
      {"PROGRA~X", std::string::npos},
      {"~1", std::string::npos},
      {"PROGRAM", std::string::npos},
  };
  for (const auto& c : cases) EXPECT_EQ(FindNumberedShortName(names, c.shortName), c.index) << c.shortName;
}

TEST(ShortNames, KnowsNamesThatFit8Dot3) {
  for (const char* name : {"TARVELLO.EXE", "Tarvello", "a.b", "INSTALL.LOG"}) EXPECT_TRUE(IsPlain8Dot3(name)) << name;
  for (const char* name : {"Program Files", "TARVELLO97", "a.long", "a.b.c", ".wine", "x+y", "", "A."})
    EXPECT_FALSE(IsPlain8Dot3(name)) << name;
}

}  // namespace
}  // namespace tessik

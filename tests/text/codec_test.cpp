#include "text/codec.h"

#include <gtest/gtest.h>

namespace tessik {
namespace {

TEST(Codec, RoundTripsJapaneseAndHalfWidthKatakana) {
  const std::string utf8 = "ﾛｸﾞのｺﾝﾊﾟｸﾄ化 ソ表～";
  std::string cp932 = Utf8ToCp932(utf8);
  EXPECT_EQ(cp932.substr(0, 3), "\xDB\xB8\xDE");         // ﾛｸﾞ: one byte each
  EXPECT_NE(cp932.find("\x83\x5C"), std::string::npos);  // ソ
  EXPECT_NE(cp932.find("\x95\x5C"), std::string::npos);  // 表
  EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
}

TEST(Codec, SystemTextsHaveTheirByteLengths) {
  EXPECT_EQ(Sjis("(不明)").size(), 6u);
  EXPECT_EQ(Sjis("ﾌｧｲﾙ名").size(), 6u);
  EXPECT_EQ(Sjis("会議室名").size(), 8u);
  EXPECT_EQ(Sjis("最終ｺﾝﾊﾟｸﾄ化").size(), 12u);
}

// Plain ASCII takes a short way around the converter: every ASCII byte must
// come out as it does beside a character that goes through it.
TEST(Codec, AsciiAloneConvertsAsItDoesBesideJapanese) {
  const std::string so = Utf8ToCp932("ソ");
  for (int c = 0; c < 0x80; ++c) {
    const std::string ascii(1, static_cast<char>(c));
    EXPECT_EQ(Utf8ToCp932(ascii) + so, Utf8ToCp932(ascii + "ソ")) << c;
    EXPECT_EQ(Cp932ToUtf8(ascii) + "ソ", Cp932ToUtf8(ascii + so)) << c;
  }
  EXPECT_EQ(Utf8ToCp932("MES_01.LOG"), "MES_01.LOG");
}

TEST(Codec, InvalidCp932BecomesReplacementCharacterAndGoesOn) {
  EXPECT_EQ(Cp932ToUtf8("a\xA0"
                        "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(Cp932ToUtf8("x\x81"), "x\xEF\xBF\xBD");  // a lead byte cut off at the end
  EXPECT_EQ(Cp932ToUtf8(std::string("\x82\x20z")), "\xEF\xBF\xBD z");
}

TEST(Codec, CharactersWithoutCp932FormBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80"
                        "b"),
            "a?b");  // an emoji
  EXPECT_EQ(Utf8ToCp932("a\xFF"
                        "b"),
            "a?b");                                     // not UTF-8 at all
  EXPECT_EQ(Utf8ToCp932("Дима"), Utf8ToCp932("Дима"));  // Cyrillic has a CP932 form
}

TEST(Codec, DiskNamesThatAreNotUtf8StayAsTheyAre) {
  EXPECT_EQ(DiskNameToCp932("\x83\x5C"), "\x83\x5C");
  EXPECT_EQ(DiskNameToCp932("日記"), Utf8ToCp932("日記"));
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));      // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // a surrogate
  EXPECT_TRUE(IsValidUtf8("plain"));
}

// A terminal line keeps to one line, and a name that cannot be shown is
// written so that it can be typed back.
TEST(Codec, EscapedTextForATerminalAndBack) {
  const struct {
    std::string cp932, shown;
  } cases[] = {
      {Utf8ToCp932("日記 ﾛｸﾞ"), "日記 ﾛｸﾞ"},
      {"PATIO\\" + Utf8ToCp932("表"), "PATIO\\表"},  // a trail byte 0x5C is no separator
      {"two\nlines\r", "two\\x0Alines\\x0D"},
      {std::string("tab\tnul\0del\x7F", 12), "tab\\x09nul\\x00del\\x7F"},
      {"\xFF\xFEz", "\\xFF\\xFEz"},
      {"a\xA0"
       "b",
       "a\\xA0b"},
      {"x\x81", "x\\x81"},                             // a lead byte cut off at the end
      {"\x81\n" + Utf8ToCp932("表"), "\\x81\\x0A表"},  // a lead byte before a control byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp932ToTerminalText(c.cp932, UnknownBytes::kEscaped), c.shown) << c.shown;
    EXPECT_EQ(EscapedUtf8ToCp932(c.shown), c.cp932) << c.shown;
  }
  EXPECT_EQ(EscapedUtf8ToCp932("\\xff\\x4a\\x4\\xZZ\\"), "\xFFJ\\x4\\xZZ\\");
  EXPECT_EQ(DecodeByteEscapes("\\x41é\\x0a"), "Aé\n");
  // Report lines keep U+FFFD for what is not Shift-JIS, but stay on their line.
  EXPECT_EQ(Cp932ToTerminalText("a\xA0\r\nb", UnknownBytes::kReplaced), "a\xEF\xBF\xBD\\x0D\\x0Ab");
}

}  // namespace
}  // namespace tessik

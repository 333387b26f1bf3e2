#include "text/text_compare.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessik {
namespace {

TEST(TextCompare, FoldsAsciiLettersOnly) {
  EXPECT_EQ(CompareNoCase("mes_01.log", "MES_01.LOG"), 0);
  EXPECT_LT(CompareNoCase("AR_00001.LOG", "MES_01.LOG"), 0);
  EXPECT_LT(CompareNoCase("MES_01.LOG", "MES_10.LOG"), 0);
  EXPECT_LT(CompareNoCase("abc", "abcd"), 0);
  // Bytes above 0x7F compare unsigned and are never folded.
  EXPECT_GT(CompareNoCase("\x82\x60", "z"), 0);
  EXPECT_EQ(UpperAscii("fxyz\x82\x81_a"), "FXYZ\x82\x81_A");
}

TEST(TextCompare, TrimsControlsAndBlanks) {
  EXPECT_EQ(TrimControls(" \t name \r"), "name");
  EXPECT_EQ(TrimRightControls("name\x01\x20"), "name");
  EXPECT_EQ(TrimControls("\x81\x40x\x81\x40"), "\x81\x40x\x81\x40");  // a full-width blank stays
}

TEST(TextCompare, ParsesIntegers) {
  long long v = 0;
  EXPECT_TRUE(ParseInteger("-12", v));
  EXPECT_EQ(v, -12);
  EXPECT_FALSE(ParseInteger("", v));
  EXPECT_FALSE(ParseInteger("-", v));
  EXPECT_FALSE(ParseInteger("1.5", v));
  EXPECT_FALSE(ParseInteger("12x", v));
  // One sign at most: a plus sign takes no minus sign after it.
  EXPECT_FALSE(ParseInteger("+-5", v));
  EXPECT_FALSE(ParseInteger("++5", v));
  EXPECT_TRUE(ParseInteger("+5", v));
  EXPECT_EQ(v, 5);
  EXPECT_EQ(LeadingInteger("  7"), 7);
  EXPECT_EQ(LeadingInteger("00042abc"), 42);
}

TEST(TextCompare, LeadingIntegerStopsAtTheLimitsOfItsType) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  struct Case {
    const char* text;
    long long value;
  } cases[] = {
      {"9223372036854775807", kMax},
      {"9223372036854775808", kMax},
      {"99999999999999999999999", kMax},
      {"+18446744073709551616KB", kMax},
      {"-9223372036854775807", kMin + 1},
      {"-9223372036854775808", kMin},
      {"-9223372036854775809", kMin},
      {" -00000000000000000000000012", -12},
      {"", 0},
      {"-", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingInteger(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace tessik

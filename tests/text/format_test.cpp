#include "text/format.h"

#include <gtest/gtest.h>

#include "text/codec.h"

namespace tessik {
namespace {

TEST(Format, WidthsCountBytesNotCharacters) {
  // "会議室" is 6 bytes: a 12-byte field pads it with 6 blanks.
  EXPECT_EQ(Format("%-12s|", Sjis("会議室").c_str()), Sjis("会議室") + "      |");
  EXPECT_EQ(Format("%3d|%3d", 2, 1234), "  2|1234");
  EXPECT_EQ(Format("#%.5d", 42), "#00042");
  EXPECT_EQ(Format("%-12s %s", "LONGER_THAN_12", "x"), "LONGER_THAN_12 x");
}

TEST(Format, LongResultsAreWhole) {
  std::string big(1000, 'x');
  EXPECT_EQ(Format("%s!", big.c_str()), big + "!");
}

}  // namespace
}  // namespace tessik

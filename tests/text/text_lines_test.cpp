#include "text/text_lines.h"

#include <gtest/gtest.h>

namespace tessik {
namespace {

TEST(TextLines, AnyLineEndAndZeroByteEndsTheText) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(SplitTextLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitTextLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
  EXPECT_EQ(SplitTextLines(std::string("a\r\nb\0c\r\n", 8)), (Lines{"a", "b"}));
  EXPECT_TRUE(SplitTextLines("").empty());
  EXPECT_TRUE(SplitTextLines(std::string_view()).empty());  // no bytes at all, not even a pointer
}

}  // namespace
}  // namespace tessik

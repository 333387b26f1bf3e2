#include "roomlogs/article_boundary.h"

#include <gtest/gtest.h>

#include "roomlogs/line_recognisers.h"

namespace tessik {
namespace {

constexpr size_t kNone = std::string_view::npos;

TEST(ArticleBoundary, AfterTheFirstWholeMarkedLineThatStartsNothing) {
  const std::string header = "00012/00000 ABC12345  Handle           Title \b 12";
  ASSERT_TRUE(IsArticleHeaderLine(header));
  const struct {
    const char* what;
    std::string bytes;
    size_t boundary;
  } cases[] = {
      {"nothing", "", kNone},
      {"an end line after a line end", "xy\r\n \b\r\nA", 8},
      {"the first line may have begun before the bytes", " \b\r\nA", kNone},
      {"a lone CR ends a line", "x\r \b\rA", 5},
      {"an LF after the CR goes with it", "x\r\n \b\r\n", 7},
      {"an LF anywhere else is in the line", "x\r\n\n \b\r\nB", 8},
      {"the byte after the CR is needed", "x\r\n \b\r", kNone},
      {"a mark inside a body line", "x\r\nsome \b text\r\nB", 16},
      {"a header holding the mark starts an article", "x\r\n" + header + "\r\n \b\r\nB", 3 + header.size() + 6},
      {"a 0x1A ends the file before it", "x\r\n\x1A \b\r\nA", kNone},
      {"a 0x1A after it", "x\r\n \b\r\n\x1A", 7},
      {"no mark", "x\r\nabc\r\ndef\r\n", kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(FindArticleBoundary(c.bytes), c.boundary) << c.what;
}

}  // namespace
}  // namespace tessik

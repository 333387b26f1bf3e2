#include "roomlogs/log_lines.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "support/temp_dir.h"

namespace tessik {
namespace {

std::vector<std::string> LinesOf(const std::string& bytes, size_t bufferSize) {
  testing::TempDir dir;
  testing::WriteBytes(dir / "log", bytes);
  std::vector<std::string> lines;
  ForEachLogLine(
      dir / "log",
      [&](std::string_view line) {
        lines.emplace_back(line);
        return true;
      },
      bufferSize);
  return lines;
}

// Every rule again at tiny buffer sizes, so lines and CR LF pairs straddle refills.
TEST(LogLines, SplitsAtCrEatsFollowingLfStopsAt1A) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"ab\r\ncd\r\n", {"ab", "cd"}},
      {"ab\r\n\r\ncd", {"ab", "", "cd"}},
      {"ab\rcd\r", {"ab", "cd"}},
      {"a\nb\nc", {"a\nb\nc"}},    // LF-only: one long line
      {"ab\r\n\n", {"ab", "\n"}},  // only the LF right after the CR is eaten
      {"ab\r\ncd\x1A"
       "ef\r\n",
       {"ab", "cd"}},
      {"ab\r\n\x1A\r\n", {"ab"}},
      {"", {}},
  };
  for (const auto& c : cases)
    for (size_t size : {1, 2, 3, 5, 1 << 20}) EXPECT_EQ(LinesOf(c.bytes, size), c.lines) << size;
}

TEST(LogLines, StopsWhenAskedAndReportsAMissingFile) {
  testing::TempDir dir;
  testing::WriteBytes(dir / "log", "1\r2\r3\r");
  int seen = 0;
  ForEachLogLine(dir / "log", [&](std::string_view) { return ++seen < 2; });
  EXPECT_EQ(seen, 2);
  EXPECT_THROW(ForEachLogLine(dir / "none", [](std::string_view) { return true; }), Error);
}

}  // namespace
}  // namespace tessik

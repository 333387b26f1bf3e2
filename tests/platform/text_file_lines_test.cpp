#include "platform/text_file_lines.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/errors.h"
#include "support/temp_dir.h"
#include "text/text_lines.h"

namespace tessik {
namespace {

std::vector<std::string> LinesOf(const std::string& path, size_t longest, size_t readSize, size_t& capacity) {
  TextFileLines reader(path, longest, readSize);
  std::vector<std::string> lines;
  std::string_view line;
  capacity = 0;
  while (reader.Next(line)) {
    lines.emplace_back(line);
    capacity = std::max(capacity, reader.BufferCapacity());
  }
  EXPECT_FALSE(reader.Next(line));
  return lines;
}

// Read line by line, at read sizes that make lines and CR LF pairs straddle
// refills, a file gives the lines the whole text gives; a line longer than
// the bound gives its first bytes, and the buffer stays within the bound
// and one read.
TEST(TextFileLines, SameLinesAsTheWholeTextInBoundedMemory) {
  std::mt19937 random(17);
  testing::TempDir dir;
  static const char kBytes[] = {'\r', '\n', 'a', 'b', '\x82', ' '};
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    const size_t length = random() % 400;
    for (size_t i = 0; i < length; ++i) bytes += random() % 5 ? 'x' : kBytes[random() % sizeof kBytes];
    if (round % 4 == 0 && length > 0) bytes[random() % length] = '\0';
    testing::WriteBytes(dir / "FLIST.DAT", bytes);
    const std::vector<std::string> whole = SplitTextLines(bytes);
    for (size_t readSize : {1, 2, 3, 7, 64, 1 << 16}) {
      for (size_t longest : {size_t{5}, size_t{30}, kLongestTextLine}) {
        std::vector<std::string> expected;
        for (const std::string& line : whole) expected.push_back(line.substr(0, longest));
        size_t capacity = 0;
        EXPECT_EQ(LinesOf(dir / "FLIST.DAT", longest, readSize, capacity), expected)
            << round << " " << readSize << " " << longest;
        EXPECT_LE(capacity, longest + readSize);
      }
    }
  }
}

// A file of 16 MiB in one line: 1 MiB of it is handed out, no more is held.
TEST(TextFileLines, OneHugeLine) {
  testing::TempDir dir;
  testing::WriteBytes(dir / "MES.LOG", std::string(16 << 20, 'x') + "\r\nlast");
  size_t capacity = 0;
  const std::vector<std::string> lines = LinesOf(dir / "MES.LOG", kLongestTextLine, 1 << 16, capacity);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(kLongestTextLine, 'x'));
  EXPECT_EQ(lines[1], "last");
  EXPECT_LE(capacity, kLongestTextLine + (1 << 16));
  EXPECT_THROW(TextFileLines(dir / "none"), Error);
}

}  // namespace
}  // namespace tessik

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "roomlogs/log_lines.h"
#include "support/log_lines_rule.h"
#include "support/temp_dir.h"

namespace tessik {
namespace {

using log_lines_detail::LineScanKernel;
using log_lines_detail::PassFindings;

// Bytes that matter to the reader, and two that do not.
std::string RandomLog(std::mt19937& random, size_t length, bool withEndOfFile) {
  static const char kBytes[] = {'\r', '\r', '\n', ' ', ' ', '\b', 'a', '\x82'};
  std::string bytes;
  for (size_t i = 0; i < length; ++i) bytes += kBytes[random() % sizeof kBytes];
  if (withEndOfFile && length > 0) bytes[random() % length] = 0x1A;
  return bytes;
}

bool HasMark(const std::string& line) { return line.find(" \b") != std::string::npos; }

TEST(LogLineKernels, EveryInstructionSetAgreesWithThePlainOne) {
  std::mt19937 random(7);
  const LineScanKernel kernels[] = {LineScanKernel::Sse2, LineScanKernel::Avx2, LineScanKernel::Avx512};
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = RandomLog(random, random() % 300, round % 4 == 0);
    if (round % 100 == 0) {  // a long run of CRs and LFs only: the vector passes count it in one go
      bytes.clear();
      for (int i = 0; i < 70000; ++i) bytes += random() % 8 ? '\r' : '\n';
    }
    bytes += random() % 2 ? '\n' : 'x';  // the byte after the range
    const size_t to = bytes.size() - 1;
    const size_t from = to == 0 ? 0 : random() % (to + 1);
    const size_t end = log_lines_detail::FindLineEnd(LineScanKernel::Portable, bytes.data(), from, to);
    const PassFindings pass = log_lines_detail::PassToMark(LineScanKernel::Portable, bytes.data(), from, to);
    for (LineScanKernel kernel : kernels) {
      if (!log_lines_detail::KernelAvailable(kernel)) continue;
      const int k = static_cast<int>(kernel);
      EXPECT_EQ(log_lines_detail::FindLineEnd(kernel, bytes.data(), from, to), end) << k;
      const PassFindings found = log_lines_detail::PassToMark(kernel, bytes.data(), from, to);
      EXPECT_EQ(found.event, pass.event) << k;
      EXPECT_EQ(found.stop, pass.stop) << k;
      EXPECT_EQ(found.crs, pass.crs) << k;
      EXPECT_EQ(found.crLfs, pass.crLfs) << k;
      EXPECT_EQ(found.lastCr, pass.lastCr) << k;
      if (found.lineEnd != SIZE_MAX) {  // where it saw one
        EXPECT_EQ(found.lineEnd, pass.lineEnd) << k;
      }
    }
  }
}

// The block bits themselves, block by block, over buffers of every length:
// the byte before the buffer is a blank, which must not make a backspace at
// 0 a mark.
TEST(LogLineKernels, EveryInstructionSetMarksTheBlocksAsThePlainOne) {
  using log_lines_detail::BlockBits;
  std::mt19937 random(13);
  for (int round = 0; round < 500; ++round) {
    const size_t size = random() % 700;
    std::string bytes = " " + RandomLog(random, size, round % 3 == 0) + std::string(200, 'z');
    if (size > 0 && round % 2 == 0) bytes[1] = '\b';
    const char* data = bytes.data() + 1;
    const size_t blocks = (size + 63) / 64;
    std::vector<BlockBits> plain(blocks), fast(blocks);
    log_lines_detail::MarkBlocksOf(LineScanKernel::Portable)(data, size, 0, blocks, plain.data());
    for (LineScanKernel kernel : {LineScanKernel::Sse2, LineScanKernel::Avx2, LineScanKernel::Avx512}) {
      if (!log_lines_detail::KernelAvailable(kernel)) continue;
      log_lines_detail::MarkBlocksOf(kernel)(data, size, 0, blocks, fast.data());
      for (size_t b = 0; b < blocks; ++b) {
        EXPECT_EQ(fast[b].lineEnds, plain[b].lineEnds) << round << " " << b;
        EXPECT_EQ(fast[b].crLfs, plain[b].crLfs) << round << " " << b;
        EXPECT_EQ(fast[b].stops, plain[b].stops) << round << " " << b;
      }
      // From a later block on, as after a refill in the middle of a buffer.
      if (blocks > 2) {
        log_lines_detail::MarkBlocksOf(kernel)(data, size, 1, blocks, fast.data());
        for (size_t b = 1; b < blocks; ++b) EXPECT_EQ(fast[b].stops, plain[b].stops) << round << " " << b;
      }
    }
  }
}

TEST(LogLineKernels, PassStopsAtTheFirstMarkOrEndOfFile) {
  const struct {
    std::string bytes;  // the last byte lies after the range
    PassFindings::Event event;
    size_t stop;
    int64_t crs, crLfs;
  } cases[] = {
      {"ab\r\ncd\r\n \b\r\n", PassFindings::kMark, 9, 2, 2},
      {"\b \r\n", PassFindings::kNone, 3, 1, 1},  // no blank before the first byte, the CR's LF lies beyond
      {"a\r\r\n\x1A \b\r", PassFindings::kEndOfFile, 4, 2, 1},
      {"x \bx", PassFindings::kMark, 2, 0, 0},
  };
  for (const auto& c : cases) {
    const size_t to = c.bytes.size() - 1;
    const PassFindings found = log_lines_detail::PassToMark(LineScanKernel::Portable, c.bytes.data(), 0, to);
    EXPECT_EQ(found.event, c.event) << c.bytes;
    EXPECT_EQ(found.stop, c.stop) << c.bytes;
    EXPECT_EQ(found.crs, c.crs) << c.bytes;
    EXPECT_EQ(found.crLfs, c.crLfs) << c.bytes;
  }
}

// Lines handed out one by one or passed over up to a marked line, at buffer
// sizes that make lines and CR LF pairs straddle refills.
TEST(LogLineReader, PassesOverLinesUpToTheMarkedOneAtAnyBufferSize) {
  std::mt19937 random(11);
  testing::TempDir dir;
  for (int round = 0; round < 200; ++round) {
    const std::string bytes = RandomLog(random, random() % 400, round % 3 == 0);
    testing::WriteBytes(dir / "log", bytes);
    const std::vector<std::string> lines = testing::LinesByTheRule(bytes);
    for (size_t bufferSize : {1, 2, 3, 5, 64, 1 << 20}) {
      std::mt19937 choices(round);
      LogLineReader reader(dir / "log", bufferSize);
      size_t next = 0;  // index of the next reference line
      for (;;) {
        std::string_view line;
        if (choices() % 2) {
          const bool got = reader.NextLine(line);
          ASSERT_EQ(got, next < lines.size()) << round << " " << bufferSize;
          if (!got) break;
          EXPECT_EQ(line, lines[next]) << round << " " << bufferSize;
          ++next;
        } else {
          LogLineReader::Passed passed, expected;
          size_t marked = next;
          for (; marked < lines.size() && !HasMark(lines[marked]); ++marked) {
            ++expected.lines;
            expected.length += static_cast<int64_t>(lines[marked].size());
          }
          const bool got = reader.NextMarkedLine(line, passed);
          EXPECT_EQ(passed.lines, expected.lines) << round << " " << bufferSize;
          EXPECT_EQ(passed.length, expected.length) << round << " " << bufferSize;
          ASSERT_EQ(got, marked < lines.size()) << round << " " << bufferSize;
          if (!got) break;
          EXPECT_EQ(line, lines[marked]) << round << " " << bufferSize;
          next = marked + 1;
        }
      }
      std::string_view line;
      LogLineReader::Passed passed;
      EXPECT_FALSE(reader.NextLine(line));
      EXPECT_FALSE(reader.NextMarkedLine(line, passed));
      EXPECT_EQ(passed.lines, 0);
    }
  }
}

// The host may shorten a log while it is read: the reading ends where the
// file now ends, after what the buffer held already.
TEST(LogLineReader, ALogShortenedWhileReadEndsWhereTheFileNowEnds) {
  testing::TempDir dir;
  std::string bytes;
  while (bytes.size() < (size_t{3} << 20)) bytes += "line of a long log\r\n";
  constexpr size_t kBufferSize = 4096;
  for (const size_t shortenedTo : {size_t{0}, size_t{100000}}) {
    testing::WriteBytes(dir / "log", bytes);
    LogLineReader reader(dir / "log", kBufferSize);
    std::string_view line;
    ASSERT_TRUE(reader.NextLine(line));
    std::filesystem::resize_file(dir / "log", shortenedTo);
    size_t count = 1;
    LogLineReader::Passed passed;
    while (reader.NextMarkedLine(line, passed)) ++count;
    count += static_cast<size_t>(passed.lines);
    EXPECT_EQ(count, testing::LinesByTheRule(bytes.substr(0, std::max(shortenedTo, kBufferSize))).size())
        << shortenedTo;
  }
}

}  // namespace
}  // namespace tessik

// Lines longer than the reader's buffer: they pass through it in pieces, the
// buffer never grows past its bound, and what is handed out for such a line
// is judged by every recogniser as the whole line would be.

#include <gtest/gtest.h>

#include <random>

#include "roomlogs/line_recognisers.h"
#include "roomlogs/log_analysis.h"
#include "roomlogs/log_lines.h"
#include "support/log_lines_rule.h"
#include "support/same_analysis.h"
#include "support/temp_dir.h"

namespace tessik {
namespace {

using log_lines_detail::LineScanKernel;

constexpr size_t kSmallestBound = LongLineDigest::kShortestLongLine;

const LineScanKernel kKernels[] = {LineScanKernel::Portable, LineScanKernel::Sse2, LineScanKernel::Avx2,
                                   LineScanKernel::Avx512};

bool HasMark(std::string_view line) { return line.find(" \b") != std::string_view::npos; }

// Everything the scan asks of a line.
struct Verdicts {
  bool roomHeader, fullYearHeader, patioHeader, dateLine, articleHeader, shortArticleHeader, mark;
  std::string leadingBytes;  // where the article number and date lie
  bool operator==(const Verdicts&) const = default;
};

Verdicts VerdictsOn(std::string_view line) {
  return {IsRoomHeaderLine(line),  IsRoomHeaderLineFullYear(line), IsPatioHeaderLine(line),
          IsArticleDateLine(line), IsArticleHeaderLine(line),      IsShortArticleHeaderLine(line),
          HasMark(line),           std::string(line.substr(0, 40))};
}

// Filler for the middle of a long line: bytes that matter to the reader and
// the recognisers, and pieces of the texts they search for.
std::string Filler(std::mt19937& random, size_t length) {
  static const char* kPieces[] = {"x", "a", "\x82", " ", "\n", "\b", "M", "ME", "MES", "MES(", ")", "):", ":", "-"};
  std::string filler;
  while (filler.size() < length) filler += kPieces[random() % std::size(kPieces)];
  filler.resize(length);
  return filler;
}

// A line of one of the kinds the scan knows, or none, with a long middle.
std::string LongLine(std::mt19937& random, size_t middle) {
  const std::string fill = Filler(random, middle);
  switch (random() % 8) {
    case 0: return "- MES(01): room " + fill + " 99/12/31 -";
    case 1: return "- room " + fill + " 1999/12/31 -";  // "MES(" and "):" only where the filler has them
    case 2: return " Patio " + fill + " 98/01/02 -";
    case 3: return "( 5)   97/01/23 12:34" + fill;
    case 4: return "00012/00000 ABC12345  Handle           Title " + fill;
    case 5: return "012/000   ********  Handle            Title " + fill;
    case 6: return fill + " \b";
    default: return fill;
  }
}

// A log of short and long lines with every kind of line end.
std::string LogWithLongLines(std::mt19937& random, int lines) {
  static const char* kEnds[] = {"\r\n", "\r", "\n", "\r\r\n", "\r\n\n"};
  std::string bytes;
  for (int i = 0; i < lines; ++i) {
    const size_t middle = random() % 3 == 0 ? 200 + random() % 3000 : random() % 40;
    bytes += LongLine(random, middle) + kEnds[random() % std::size(kEnds)];
  }
  if (random() % 4 == 0) bytes.insert(random() % bytes.size(), "\x1A");
  return bytes;
}

// Every line, handed out one by one or passed over up to a marked one, at
// read sizes that make lines, marks and CR LF pairs straddle refills, with
// every kernel: a line too long for the bound comes as a stand-in with its
// true length, judged as the whole line, and the buffer stays in its bound.
TEST(LongLines, PassThroughTheBufferInPiecesAndAreJudgedWhole) {
  std::mt19937 random(5);
  testing::TempDir dir;
  for (int round = 0; round < 60; ++round) {
    const std::string bytes = LogWithLongLines(random, 12);
    testing::WriteBytes(dir / "log", bytes);
    const std::vector<std::string> lines = testing::LinesByTheRule(bytes);
    for (LineScanKernel kernel : kKernels) {
      for (size_t bufferSize : {1, 3, 64, 300}) {
        const size_t bound = std::max(bufferSize, kSmallestBound);
        std::mt19937 choices(round);
        LogLineReader reader(dir / "log", bufferSize, kernel, kSmallestBound);
        const std::string where =
            std::to_string(round) + " " + std::to_string(static_cast<int>(kernel)) + " " + std::to_string(bufferSize);
        size_t next = 0;
        for (;;) {
          std::string_view line;
          size_t expected = next;
          if (choices() % 2) {
            const bool got = reader.NextLine(line);
            ASSERT_EQ(got, next < lines.size()) << where;
            if (!got) break;
          } else {
            LogLineReader::Passed passed, counted;
            for (; expected < lines.size() && !HasMark(lines[expected]); ++expected) {
              ++counted.lines;
              counted.length += static_cast<int64_t>(lines[expected].size());
            }
            const bool got = reader.NextMarkedLine(line, passed);
            EXPECT_EQ(passed.lines, counted.lines) << where;
            EXPECT_EQ(passed.length, counted.length) << where;
            ASSERT_EQ(got, expected < lines.size()) << where;
            if (!got) break;
          }
          const std::string& whole = lines[expected];
          EXPECT_EQ(reader.LengthOf(line), static_cast<int64_t>(whole.size())) << where;
          if (whole.size() + 2 <= bound) {
            EXPECT_TRUE(reader.IsWhole(line)) << where;
          }
          if (whole.size() >= bound) {
            EXPECT_FALSE(reader.IsWhole(line)) << where;
          }
          if (reader.IsWhole(line)) {
            EXPECT_EQ(line, whole) << where;
          } else {
            EXPECT_EQ(VerdictsOn(line), VerdictsOn(whole)) << where << " " << expected;
          }
          EXPECT_LE(reader.BufferCapacity(), bound) << where;
          next = expected + 1;
        }
      }
    }
  }
}

// One line of 8 MiB without a line end (a log whose line ends were made LF
// only, say): the reader holds no more than its bound of it.
TEST(LongLines, BufferStaysInItsBound) {
  testing::TempDir dir;
  std::string bytes(8 << 20, 'x');
  bytes.replace(bytes.size() / 2, 4, "MES(");
  testing::WriteBytes(dir / "log", "- " + bytes + "):\n 99/12/31 -");
  for (size_t bound : {kSmallestBound, size_t{4096}, kLongestHeldLogLine}) {
    LogLineReader reader(dir / "log", 1000, std::nullopt, bound);
    std::string_view line;
    ASSERT_TRUE(reader.NextLine(line));
    EXPECT_FALSE(reader.IsWhole(line));
    EXPECT_EQ(reader.LengthOf(line), static_cast<int64_t>(bytes.size()) + 16);
    EXPECT_TRUE(IsRoomHeaderLine(line)) << bound;
    EXPECT_LE(reader.BufferCapacity(), std::max<size_t>(1000, bound));
    EXPECT_FALSE(reader.NextLine(line));
  }
  LogLineReader reader(dir / "log");  // the defaults
  LogLineReader::Passed passed;
  std::string_view line;
  EXPECT_FALSE(reader.NextMarkedLine(line, passed));
  EXPECT_EQ(passed.lines, 1);
  EXPECT_LE(reader.BufferCapacity(), kLongestHeldLogLine);
}

// The scan of logs with long lines, read through small buffers with every
// kernel, comes to the same figures as with the default reader, which holds
// these lines whole.
TEST(LongLines, ScanGivesTheSameAnalysisAtEveryBound) {
  std::mt19937 random(9);
  testing::TempDir dir;
  static const std::string kBody = "body\r\n";
  for (int round = 0; round < 30; ++round) {
    std::string log = "- MES(01): room " + Filler(random, random() % 600) + " 99/12/31 -\r\n";
    for (int article = 0; article < 20; ++article) {
      const std::string number = std::to_string(10000 + random() % 50);
      std::string header = number + "/00000 ABC12345  Handle           Title";
      if (random() % 4 == 0) header += Filler(random, 300 + random() % 700);
      log += header + "\r\n( 5)   97/01/23 12:34" + (random() % 4 ? "" : Filler(random, 400)) + "\r\n";
      for (unsigned i = random() % 4; i > 0; --i)
        log += (random() % 3 ? kBody : Filler(random, random() % 900)) + "\r\n";
      log += random() % 5 ? " \b\r\n" : Filler(random, 500) + " \b" + Filler(random, 300) + "\r\n";
    }
    testing::WriteBytes(dir / "MES_01.LOG", log);
    LogAnalysis expected;
    ScanArticles(dir / "MES_01.LOG", expected);
    for (LineScanKernel kernel : kKernels) {
      for (size_t bufferSize : {1, 7, 100, 1 << 16}) {
        LogAnalysis a;
        ScanArticles(dir / "MES_01.LOG", a, {.bufferSize = bufferSize, .kernel = kernel, .longestHeldLine = 0});
        testing::ExpectSameAnalysis(a, expected, std::to_string(round) + " " + std::to_string(bufferSize));
      }
    }
  }
}

}  // namespace
}  // namespace tessik

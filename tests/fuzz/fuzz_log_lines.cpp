// The room-log line reader against the plain statement of its rule: lines
// handed out one by one, or passed over up to the next line with an end mark,
// at read-buffer sizes that make lines and CR LF pairs straddle refills and
// with every vector kernel, holding long lines whole or passing them through
// in pieces. The first two bytes of the input choose which of the two calls
// comes next; the rest is the file.

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "roomlogs/log_lines.h"

namespace tessik::fuzz {
namespace {

using log_lines_detail::LineScanKernel;

// A buffer that holds any input whole (scripts/fuzz.sh caps inputs at 8 KiB).
constexpr size_t kWholeInput = 16384;

// The fewest bytes the reader holds of a line before it passes the line
// through in pieces, whatever bound it is given.
constexpr size_t kLongestHeld = LongLineDigest::kShortestLongLine;

bool HasMark(std::string_view line) { return line.find(" \b") != std::string_view::npos; }

// The line handed out is the model's line, or for a line longer than the
// reader holds whole, a stand-in of the same length.
void CheckLine(const LogLineReader& reader, std::string_view line, std::string_view expected, const char* what) {
  if (reader.IsWhole(line))
    Check(line == expected, what);
  else
    Check(reader.LengthOf(line) == static_cast<int64_t>(expected.size()) && expected.size() >= kLongestHeld,
          "a line passed through in pieces keeps its length");
}

void ReadAll(const std::string& path, const std::vector<ModelLine>& lines, unsigned choices, size_t bufferSize,
             LineScanKernel kernel, size_t longestHeldLine) {
  LogLineReader reader(path, bufferSize, kernel, longestHeldLine);
  size_t next = 0;  // index of the next model line
  for (unsigned call = 0;; ++call) {
    std::string_view line;
    if (choices >> (call % 16) & 1) {
      const bool got = reader.NextLine(line);
      Check(got == (next < lines.size()), "NextLine ends with the last line");
      if (!got) break;
      CheckLine(reader, line, lines[next].text, "NextLine hands out the next line");
      ++next;
    } else {
      LogLineReader::Passed passed, expected;
      size_t marked = next;
      for (; marked < lines.size() && !HasMark(lines[marked].text); ++marked) {
        ++expected.lines;
        expected.length += static_cast<int64_t>(lines[marked].text.size());
      }
      const bool got = reader.NextMarkedLine(line, passed);
      Check(passed.lines == expected.lines, "NextMarkedLine counts the lines it passes over");
      Check(passed.length == expected.length, "NextMarkedLine sums the lengths of the lines it passes over");
      Check(got == (marked < lines.size()), "NextMarkedLine finds the next marked line");
      if (!got) break;
      CheckLine(reader, line, lines[marked].text, "NextMarkedLine hands out the marked line");
      next = marked + 1;
    }
  }
  std::string_view line;
  LogLineReader::Passed passed;
  Check(!reader.NextLine(line) && !reader.NextMarkedLine(line, passed) && passed.lines == 0,
        "an ended reader stays ended");
}

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  if (size < 2) return 0;
  const unsigned choices = data[0] | unsigned{data[1]} << 8;
  const std::string_view bytes = AsText(data + 2, size - 2);
  const std::string path = WriteScratchFile("MES_01.LOG", bytes);
  const std::vector<ModelLine> lines = ModelLogLines(bytes);
  for (LineScanKernel kernel :
       {LineScanKernel::Portable, LineScanKernel::Sse2, LineScanKernel::Avx2, LineScanKernel::Avx512}) {
    if (!log_lines_detail::KernelAvailable(kernel)) continue;
    for (size_t bufferSize : {size_t{1}, size_t{2}, size_t{3}, size_t{64}, size_t{100}, kWholeInput}) {
      ReadAll(path, lines, choices, bufferSize, kernel, kWholeInput);
      ReadAll(path, lines, choices, bufferSize, kernel, 0);
    }
  }
  return 0;
}

// The article scan of a room log, on a file written from the input: the
// counts and byte sums agree with each other and with the file's lines, and
// every read-buffer size, every vector kernel, every bound on the lines held
// whole and a reading in parts on several threads, with or without the
// records, give the same analysis.

#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/errors.h"
#include "roomlogs/log_analysis.h"

namespace tessik::fuzz {
namespace {

using log_lines_detail::LineScanKernel;

// A buffer that holds any input whole (scripts/fuzz.sh caps inputs at 8 KiB),
// as the default megabyte does, for a fraction of its cost per scan.
constexpr size_t kWholeInput = 16384;

struct Outcome {
  LogAnalysis analysis;
  std::optional<std::string> error;
};

Outcome Scan(const std::string& path, const ScanOptions& options) {
  Outcome outcome;
  try {
    ScanArticles(path, outcome.analysis, options);
  } catch (const Error& e) {
    outcome.error = e.what();
  }
  return outcome;
}

bool SameRecords(const std::vector<ArticleRecord>& a, const std::vector<ArticleRecord>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Number != b[i].Number || a[i].Date != b[i].Date || a[i].Size != b[i].Size) return false;
  return true;
}

bool Same(const Outcome& x, const Outcome& y) {
  const LogAnalysis& a = x.analysis;
  const LogAnalysis& b = y.analysis;
  return x.error == y.error && a.LineCount == b.LineCount && a.ArticleCount == b.ArticleCount &&
         a.LowestNumber == b.LowestNumber && a.HighestNumber == b.HighestNumber && a.EarliestDate == b.EarliestDate &&
         a.LatestDate == b.LatestDate && a.FirstHeaderBytes == b.FirstHeaderBytes && a.ArticleBytes == b.ArticleBytes &&
         a.Irregular == b.Irregular && SameRecords(a.Articles, b.Articles);
}

// What holds of any analysis of these bytes.
void CheckAnalysis(const LogAnalysis& a, std::string_view bytes) {
  const std::vector<ModelLine> lines = ModelLogLines(bytes);
  Check(a.LineCount == static_cast<int64_t>(lines.size()), "every line is counted once");

  int64_t sum = 0;
  for (size_t i = 0; i < a.Articles.size(); ++i) {
    const ArticleRecord& r = a.Articles[i];
    sum += r.Size;
    // Header (40 bytes at least), date line (21), CR LF after each, end line.
    Check(r.Size >= 40 + 2 + 21 + 2 + 4, "an article holds at least its header, date and end lines");
    Check(r.Number >= 0 && r.Number <= 99999, "article numbers have at most five digits");
    Check(a.LowestNumber <= r.Number && r.Number <= a.HighestNumber, "every number lies in the number range");
    Check(a.EarliestDate <= r.Date.ToDateTime() && r.Date.ToDateTime() <= a.LatestDate,
          "every date lies in the date range");
    if (i > 0) {
      const ArticleRecord& p = a.Articles[i - 1];
      Check(p.Number < r.Number || (p.Number == r.Number && p.Date != r.Date),
            "records are by number, without exact duplicates");
      Check(p.Number <= r.Number, "records are sorted by number");
    }
  }
  Check(sum == a.ArticleBytes, "ArticleBytes is the sum of the records' sizes");
  Check(static_cast<int64_t>(a.Articles.size()) <= a.ArticleCount, "no more records than article headers");
  Check(a.FirstHeaderBytes == 0 || a.FirstHeaderBytes >= 12 + 2, "a room header line has at least 12 bytes");

  // The sizes count a CR LF after every line; a line that ends otherwise in
  // the file takes that much less there.
  int64_t shortEnds = 0;
  for (const ModelLine& line : lines) shortEnds += 2 - static_cast<int64_t>(line.endBytes);
  Check(RetainedBytes(a) <= static_cast<int64_t>(bytes.size()) + shortEnds,
        "RetainedBytes is at most the file size (lines ending in CR LF)");
}

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const std::string_view bytes = AsText(data, size);
  const std::string path = WriteScratchFile("MES_01.LOG", bytes);

  const Outcome first = Scan(path, {});
  if (!first.error) CheckAnalysis(first.analysis, bytes);

  // Read in parts side by side, joined in the log's order.
  for (unsigned threads : {1u, 2u, 5u}) {
    ScanOptions parts;
    parts.threads = threads;
    parts.smallestPart = 16;
    Check(Same(Scan(path, parts), first), "a log read in parts gives the analysis of one scan");
    parts.keepRecords = false;
    Outcome figures = Scan(path, parts);
    Check(figures.analysis.Articles.empty(), "a scan without the records leaves none");
    figures.analysis.Articles = first.analysis.Articles;
    Check(Same(figures, first), "a log read in parts without its records gives the same figures");
  }

  for (LineScanKernel kernel :
       {LineScanKernel::Portable, LineScanKernel::Sse2, LineScanKernel::Avx2, LineScanKernel::Avx512}) {
    if (!log_lines_detail::KernelAvailable(kernel)) continue;
    for (size_t bufferSize : {size_t{1}, size_t{2}, size_t{7}, size_t{64}, kWholeInput}) {
      Check(Same(Scan(path, {.bufferSize = bufferSize, .kernel = kernel}), first),
            "every buffer size and kernel gives the same analysis");
      // Lines longer than the smallest bound pass through the buffer in pieces.
      Check(Same(Scan(path, {.bufferSize = bufferSize, .kernel = kernel, .longestHeldLine = 0}), first),
            "a line passed through in pieces gives the same analysis as one held whole");
    }
  }
  return 0;
}

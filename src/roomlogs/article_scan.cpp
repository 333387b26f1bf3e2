// The scan of a room log for its articles. One pass over the file; for each
// article only its number, date and size are kept, never its text. Header and
// date lines are cut and read one by one; the body lines of an article only
// count by their number and length, which the reader tells while passing over
// them to the article's end line.

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/huge_pages.h"
#include "roomlogs/line_recognisers.h"
#include "roomlogs/log_analysis.h"
#include "roomlogs/log_lines.h"
#include "text/codec.h"

namespace tessik {
namespace {

constexpr int64_t kLineEndBytes = 2;  // CR LF
constexpr int64_t kEndLineBytes = 4;  // blank, backspace, CR LF
constexpr int kArticleNumberDigits = 5;
constexpr int kShortArticleNumberDigits = 3;

int32_t LeadingDigitsValue(std::string_view line, int count) {
  int32_t value = 0;
  for (int i = 0; i < count; ++i) value = value * 10 + (line[i] - '0');
  return value;
}

int TwoDigitsAt(std::string_view line, size_t at) { return (line[at] - '0') * 10 + (line[at + 1] - '0'); }

// The posting time of an article date line ("( 5)   97/01/23 12:34"), its
// two-digit year given a century; false when the digits form no valid date.
bool ArticleDateOf(std::string_view line, DateTime& date) {
  int yy = TwoDigitsAt(line, 7);
  date = MakeDateTime(CenturyOfTwoDigitYear(yy) + yy, TwoDigitsAt(line, 10), TwoDigitsAt(line, 13),
                      TwoDigitsAt(line, 16), TwoDigitsAt(line, 19), 0);
  // Days 1 to 28 are in every month; only the others need the calendar.
  const bool plainlyValid =
      date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 28 && date.hour <= 23 && date.minute <= 59;
  return plainlyValid || date.IsValid();
}

bool IsAnyRoomHeader(std::string_view line) {
  return IsRoomHeaderLine(line) || IsRoomHeaderLineFullYear(line) || IsPatioHeaderLine(line);
}

// Equal numbers are few (numbers wrap after 99999) and mostly found in date
// order already; a long run, which only a damaged log has, gets a real sort.
void SortRunByDate(ArticleRecord* first, ArticleRecord* last) {
  constexpr ptrdiff_t kShortRun = 32;
  auto earlier = [](const ArticleRecord& x, const ArticleRecord& y) { return x.Date < y.Date; };
  if (last - first > kShortRun) return std::stable_sort(first, last, earlier);
  for (ArticleRecord* p = first + 1; p < last; ++p) {
    const ArticleRecord record = *p;
    ArticleRecord* q = p;
    for (; q > first && earlier(record, q[-1]); --q) *q = q[-1];
    *q = record;
  }
}

// Orders the records by number and, among equal numbers, by date; equal ones
// keep the order in which they were found, so of exact duplicates the first
// one found comes first. Numbers have at most five digits: the records of a
// long log are counted into place, from a copy of them; a short log's few
// are sorted as they are, which costs less than a hundred thousand counters.
void SortByNumberThenDate(std::vector<ArticleRecord>& records) {
  constexpr size_t kCountedFrom = size_t{1} << 14;
  if (records.size() < kCountedFrom) {
    std::stable_sort(records.begin(), records.end(), [](const ArticleRecord& x, const ArticleRecord& y) {
      return x.Number != y.Number ? x.Number < y.Number : x.Date < y.Date;
    });
    return;
  }
  constexpr size_t kNumbers = 100000;  // five digits at the most
  std::vector<size_t> next(kNumbers + 1, 0);
  for (const ArticleRecord& record : records) ++next[record.Number + 1];
  for (size_t i = 1; i < next.size(); ++i) next[i] += next[i - 1];
  {
    const HugePageBuffer copy(records.size() * sizeof(ArticleRecord));
    auto* found = static_cast<ArticleRecord*>(copy.data());
    std::copy(records.begin(), records.end(), found);
    for (size_t i = 0; i < records.size(); ++i) records[next[found[i].Number]++] = found[i];
  }

  // next[i] is now where the run of number i ends.
  size_t runStart = 0;
  for (size_t runEnd : next) {
    if (runEnd - runStart > 1) SortRunByDate(records.data() + runStart, records.data() + runEnd);
    runStart = runEnd;
  }
}

// The scan's state machine for every line outside an article body.
class ArticleScanner {
 public:
  ArticleScanner(const std::string& path, LogAnalysis& analysis) : path_(path), a_(analysis) {
    a_.LineCount = 0;
    a_.ArticleCount = 0;
    a_.LowestNumber = kLowestNumberStart;
    a_.HighestNumber = 0;
    a_.EarliestDate = kEarliestDateStart;
    a_.LatestDate = kLatestDateStart;
    a_.FirstHeaderBytes = 0;
    a_.Articles.clear();
    a_.ArticleBytes = 0;
    a_.Irregular = false;
    ReserveRecords();
  }

  // A line read outside an article body, the lineNumber-th of the file, and
  // its length (a line too long to hold comes as a stand-in). True when it is
  // the date line that opens a body; BodyStartSize() then tells the article's
  // size so far.
  bool OnLineOutsideBody(std::string_view line, int64_t length, int64_t lineNumber) {
    if (headerSeen_) {
      headerSeen_ = false;
      if (IsArticleDateLine(line)) {
        StartBody(line, length, lineNumber);
        return true;
      }
      // a header without its date line: the line is not looked at again as a header
    } else if (IsArticleHeaderLine(line)) {
      StartArticle(line, length, kArticleNumberDigits);
      return false;
    } else if (IsShortArticleHeaderLine(line)) {
      StartArticle(line, length, kShortArticleNumberDigits);
      return false;
    }
    if (!roomHeaderSeen_ && IsAnyRoomHeader(line)) {
      roomHeaderSeen_ = true;
      a_.FirstHeaderBytes = length + kLineEndBytes;
    }
    return false;
  }

  int64_t BodyStartSize() const { return bodyStartSize_; }

  // The end line of the open article; sizeSoFar counts every line before it.
  // A log is irregular as soon as an article's number is not above the one
  // before it; until then the sizes are summed as they come.
  void CompleteArticle(int64_t sizeSoFar) {
    if (a_.Articles.size() == a_.Articles.capacity()) Reserve(2 * a_.Articles.capacity());
    const int64_t size = sizeSoFar + kEndLineBytes;
    if (!a_.Articles.empty() && number_ <= a_.Articles.back().Number) a_.Irregular = true;
    sizeSum_ += size;
    a_.Articles.push_back(ArticleRecord{number_, date_, size});
  }

  // Order, duplicates and the sum of the sizes.
  void Finish(int64_t lineCount) {
    a_.LineCount = lineCount;
    PublishDateRange();
    // Records in strictly rising order are sorted and have no duplicates.
    if (!a_.Irregular) {
      a_.ArticleBytes = sizeSum_;
      return;
    }
    std::vector<ArticleRecord>& records = a_.Articles;
    SortByNumberThenDate(records);
    records.erase(std::unique(records.begin(), records.end(),
                              [](const ArticleRecord& x, const ArticleRecord& y) {
                                return x.Number == y.Number && x.Date == y.Date;
                              }),
                  records.end());
    a_.ArticleBytes = 0;
    for (const ArticleRecord& record : records) a_.ArticleBytes += record.Size;
  }

 private:
  // Room for as many records as the file can hold (an article takes 66 bytes
  // at the least), up to a bound; only what is filled takes memory.
  void ReserveRecords() {
    constexpr int64_t kSmallestArticle = 40 + 1 + 21 + 1 + 2 + 1;
    constexpr int64_t kMostReserved = int64_t{1} << 22;
    struct stat st {};
    int64_t count = 64;
    if (::stat(path_.c_str(), &st) == 0 && st.st_size > 0)
      count = std::min(std::max(count, st.st_size / kSmallestArticle + 1), kMostReserved);
    Reserve(static_cast<size_t>(count));
  }

  void Reserve(size_t count) {
    a_.Articles.reserve(count);
    AdviseHugePages(a_.Articles.data(), a_.Articles.capacity() * sizeof(ArticleRecord));
  }

  void StartArticle(std::string_view header, int64_t length, int numberDigits) {
    ++a_.ArticleCount;
    number_ = LeadingDigitsValue(header, numberDigits);
    a_.LowestNumber = std::min(a_.LowestNumber, number_);
    a_.HighestNumber = std::max(a_.HighestNumber, number_);
    headerLength_ = length;
    headerSeen_ = true;
  }

  void StartBody(std::string_view dateLine, int64_t length, int64_t lineNumber) {
    DateTime date;
    if (!ArticleDateOf(dateLine, date)) ThrowInvalidDate(lineNumber);
    date_ = ArticleTime(date);
    earliest_ = std::min(earliest_, date_);
    latest_ = std::max(latest_, date_);
    bodyStartSize_ = headerLength_ + length + 2 * kLineEndBytes;
  }

  void PublishDateRange() const {
    a_.EarliestDate = earliest_.ToDateTime();
    a_.LatestDate = latest_.ToDateTime();
  }

  [[noreturn]] void ThrowInvalidDate(int64_t lineNumber) const {
    a_.LineCount = lineNumber;
    PublishDateRange();
    throw Error(DiskNameToCp932(path_) + Sjis(" の ") + std::to_string(lineNumber) +
                Sjis(" 行目: 発言の日付が正しくありません"));
  }

  const std::string& path_;
  LogAnalysis& a_;
  bool headerSeen_ = false;  // an article header line was the last line
  bool roomHeaderSeen_ = false;
  int32_t number_ = 0;
  int64_t sizeSum_ = 0;  // of the complete articles
  ArticleTime date_;
  // Date lines name minutes, and so do both start values.
  ArticleTime earliest_{kEarliestDateStart};
  ArticleTime latest_{kLatestDateStart};
  int64_t headerLength_ = 0;
  int64_t bodyStartSize_ = 0;
};

// Every line of the log through the scanner, body lines passed over in bulk;
// the number of lines read.
inline int64_t ScanLines(LogLineReader& reader, ArticleScanner& scanner) {
  int64_t lineCount = 0;
  std::string_view line;
  while (reader.NextLine(line)) {
    ++lineCount;
    if (!scanner.OnLineOutsideBody(line, reader.LengthOf(line), lineCount)) continue;
    // A body runs to the first line holding the end mark; any line before it
    // (room and article headers included) adds its length + 2.
    LogLineReader::Passed body;
    const bool complete = reader.NextMarkedLine(line, body);
    lineCount += body.lines;
    if (!complete) break;  // still open at the end of the file: dropped
    ++lineCount;
    scanner.CompleteArticle(scanner.BodyStartSize() + body.length + kLineEndBytes * body.lines);
  }
  return lineCount;
}

int64_t ScanLinesPlain(LogLineReader& reader, ArticleScanner& scanner) { return ScanLines(reader, scanner); }

#if defined(__x86_64__) || defined(__i386__)
// The same loop where the processor counts and finds bits in one instruction
// each (every processor with AVX2 does): the reader's passes over the block
// bits are inlined into it.
__attribute__((target("popcnt,bmi,bmi2"), flatten)) int64_t ScanLinesWithBitInstructions(LogLineReader& reader,
                                                                                         ArticleScanner& scanner) {
  return ScanLines(reader, scanner);
}
#endif

bool HasBitInstructions(log_lines_detail::LineScanKernel kernel) {
  using log_lines_detail::LineScanKernel;
  return (kernel == LineScanKernel::Avx2 || kernel == LineScanKernel::Avx512) &&
         log_lines_detail::KernelAvailable(kernel);
}

}  // namespace

void ScanArticles(const std::string& nativePath, LogAnalysis& analysis, const ScanOptions& options,
                  const std::stop_token& stop) {
  ArticleScanner scanner(nativePath, analysis);
  LogLineReader reader(nativePath, options.bufferSize, options.kernel, options.longestHeldLine, INT64_MAX, stop);
  int64_t lineCount = 0;
#if defined(__x86_64__) || defined(__i386__)
  if (HasBitInstructions(options.kernel.value_or(log_lines_detail::BestKernel())))
    lineCount = ScanLinesWithBitInstructions(reader, scanner);
  else
#endif
    lineCount = ScanLinesPlain(reader, scanner);
  scanner.Finish(lineCount);
}

}  // namespace tessik

// The scan of a room log for its articles. One pass over the file; for each
// article only its number, date and size are kept, never its text. Header and
// date lines are cut and read one by one; the body lines of an article only
// count by their number and length, which the reader tells while passing over
// them to the article's end line.

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/errors.h"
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
// one found comes first. Numbers have at most five digits: they are counted
// into place.
void SortByNumberThenDate(std::vector<ArticleRecord>& records) {
  auto [lowest, highest] =
      std::minmax_element(records.begin(), records.end(),
                          [](const ArticleRecord& x, const ArticleRecord& y) { return x.Number < y.Number; });
  const int32_t base = lowest->Number;
  std::vector<size_t> next(static_cast<size_t>(highest->Number - base) + 2, 0);
  for (const ArticleRecord& record : records) ++next[record.Number - base + 1];
  for (size_t i = 1; i < next.size(); ++i) next[i] += next[i - 1];
  std::vector<ArticleRecord> sorted(records.size());
  for (const ArticleRecord& record : records) sorted[next[record.Number - base]++] = record;
  records.swap(sorted);
  sorted = std::vector<ArticleRecord>();

  // next[i] is now where the run of number base + i ends.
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

  // A line read outside an article body, the lineNumber-th of the file. True
  // when it is the date line that opens a body; BodyStartSize() then tells the
  // article's size so far.
  bool OnLineOutsideBody(std::string_view line, int64_t lineNumber) {
    if (headerSeen_) {
      headerSeen_ = false;
      if (IsArticleDateLine(line)) {
        StartBody(line, lineNumber);
        return true;
      }
      // a header without its date line: the line is not looked at again as a header
    } else if (IsArticleHeaderLine(line)) {
      StartArticle(line, kArticleNumberDigits);
      return false;
    } else if (IsShortArticleHeaderLine(line)) {
      StartArticle(line, kShortArticleNumberDigits);
      return false;
    }
    if (!roomHeaderSeen_ && IsAnyRoomHeader(line)) {
      roomHeaderSeen_ = true;
      a_.FirstHeaderBytes = static_cast<int64_t>(line.size()) + kLineEndBytes;
    }
    return false;
  }

  int64_t BodyStartSize() const { return bodyStartSize_; }

  // The end line of the open article; sizeSoFar counts every line before it.
  void CompleteArticle(int64_t sizeSoFar) {
    a_.Articles.push_back(ArticleRecord{number_, date_, sizeSoFar + kEndLineBytes});
  }

  // Irregularity, order, duplicates and the sum of the sizes.
  void Finish(int64_t lineCount) {
    a_.LineCount = lineCount;
    PublishDateRange();
    std::vector<ArticleRecord>& records = a_.Articles;
    for (size_t i = 0; i + 1 < records.size() && !a_.Irregular; ++i)
      if (records[i].Number >= records[i + 1].Number) a_.Irregular = true;

    // Records in strictly rising order are sorted and have no duplicates.
    if (a_.Irregular) {
      SortByNumberThenDate(records);
      records.erase(std::unique(records.begin(), records.end(),
                                [](const ArticleRecord& x, const ArticleRecord& y) {
                                  return x.Number == y.Number && x.Date == y.Date;
                                }),
                    records.end());
    }

    a_.ArticleBytes = 0;
    for (const ArticleRecord& record : records) a_.ArticleBytes += record.Size;
  }

 private:
  // Room for the records of a log with about one article per KiB; only what is
  // filled takes memory.
  void ReserveRecords() {
    constexpr int64_t kBytesPerArticle = 1024;
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && st.st_size > 0)
      a_.Articles.reserve(static_cast<size_t>(st.st_size / kBytesPerArticle) + 16);
  }

  void StartArticle(std::string_view header, int numberDigits) {
    ++a_.ArticleCount;
    number_ = LeadingDigitsValue(header, numberDigits);
    a_.LowestNumber = std::min(a_.LowestNumber, number_);
    a_.HighestNumber = std::max(a_.HighestNumber, number_);
    headerLength_ = static_cast<int64_t>(header.size());
    headerSeen_ = true;
  }

  void StartBody(std::string_view dateLine, int64_t lineNumber) {
    DateTime date;
    if (!ArticleDateOf(dateLine, date)) ThrowInvalidDate(lineNumber);
    date_ = ArticleTime(date);
    earliest_ = std::min(earliest_, date_);
    latest_ = std::max(latest_, date_);
    bodyStartSize_ = headerLength_ + static_cast<int64_t>(dateLine.size()) + 2 * kLineEndBytes;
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
  ArticleTime date_;
  // Date lines name minutes, and so do both start values.
  ArticleTime earliest_{kEarliestDateStart};
  ArticleTime latest_{kLatestDateStart};
  int64_t headerLength_ = 0;
  int64_t bodyStartSize_ = 0;
};

}  // namespace

void ScanArticles(const std::string& nativePath, LogAnalysis& analysis, const std::stop_token& stop) {
  ArticleScanner scanner(nativePath, analysis);
  LogLineReader reader(nativePath, kLogReadBufferSize, stop);
  int64_t lineCount = 0;
  std::string_view line;
  while (reader.NextLine(line)) {
    ++lineCount;
    if (!scanner.OnLineOutsideBody(line, lineCount)) continue;
    // A body runs to the first line holding the end mark; any line before it
    // (room and article headers included) adds its length + 2.
    LogLineReader::Passed body;
    const bool complete = reader.NextMarkedLine(line, body);
    lineCount += body.lines;
    if (!complete) break;  // still open at the end of the file: dropped
    ++lineCount;
    scanner.CompleteArticle(scanner.BodyStartSize() + body.length + kLineEndBytes * body.lines);
  }
  scanner.Finish(lineCount);
}

}  // namespace tessik

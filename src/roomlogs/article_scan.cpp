// The scan of a room log for its articles. One pass over the lines; for each
// article only its number, date and running size are kept, never its text.

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/errors.h"
#include "platform/log_lines.h"
#include "roomlogs/line_recognisers.h"
#include "roomlogs/log_analysis.h"
#include "text/codec.h"

namespace tessik {
namespace {

constexpr int64_t kLineEndBytes = 2;     // CR LF
constexpr int64_t kEndLineBytes = 4;     // blank, backspace, CR LF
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
  return date.IsValid();
}

// The end line of an article holds a blank followed by a backspace.
bool IsArticleEnd(std::string_view line) {
  if (line.size() < 2) return false;
  const char* begin = line.data();
  const char* end = begin + line.size();
  for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\b', end - p))); ++p)
    if (p != begin && p[-1] == ' ') return true;
  return false;
}

bool IsAnyRoomHeader(std::string_view line) {
  return IsRoomHeaderLine(line) || IsRoomHeaderLineFullYear(line) || IsPatioHeaderLine(line);
}

class ArticleScanner {
 public:
  ArticleScanner(const std::string& path, LogAnalysis& analysis) : path_(path), a_(analysis) { Reset(); }

  void OnLine(std::string_view line) {
    ++a_.LineCount;
    if (state_ == State::Idle) {
      if (IsArticleHeaderLine(line)) return StartArticle(line, kArticleNumberDigits);
      if (IsShortArticleHeaderLine(line)) return StartArticle(line, kShortArticleNumberDigits);
    } else if (state_ == State::HeaderSeen && IsArticleDateLine(line)) {
      return StartBody(line);
    }

    if (state_ == State::HeaderSeen) {
      state_ = State::Idle;  // a header without its date line: the line is not looked at again as a header
    } else if (state_ == State::InBody) {
      if (IsArticleEnd(line)) {
        a_.Articles.push_back(ArticleRecord{number_, date_, size_ + kEndLineBytes});
        state_ = State::Idle;
      } else {
        size_ += static_cast<int64_t>(line.size()) + kLineEndBytes;
      }
      return;
    }
    if (!roomHeaderSeen_ && IsAnyRoomHeader(line)) {
      roomHeaderSeen_ = true;
      a_.FirstHeaderBytes = static_cast<int64_t>(line.size()) + kLineEndBytes;
    }
  }

  // An article still open at the end of the file is dropped.
  void Finish() {
    std::vector<ArticleRecord>& records = a_.Articles;
    for (size_t i = 0; i + 1 < records.size() && !a_.Irregular; ++i)
      if (records[i].Number >= records[i + 1].Number) a_.Irregular = true;

    // Equal numbers are ordered by date so that exact duplicates lie side by
    // side; the first one found stays.
    std::stable_sort(records.begin(), records.end(), [](const ArticleRecord& x, const ArticleRecord& y) {
      return x.Number != y.Number ? x.Number < y.Number : x.Date < y.Date;
    });
    auto last = std::unique(records.begin(), records.end(), [](const ArticleRecord& x, const ArticleRecord& y) {
      return x.Number == y.Number && x.Date == y.Date;
    });
    if (last != records.end()) {
      a_.Irregular = true;
      records.erase(last, records.end());
    }

    a_.ArticleBytes = 0;
    for (const ArticleRecord& record : records) a_.ArticleBytes += record.Size;
  }

 private:
  enum class State { Idle, HeaderSeen, InBody };

  void Reset() {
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
  }

  void StartArticle(std::string_view header, int numberDigits) {
    ++a_.ArticleCount;
    number_ = LeadingDigitsValue(header, numberDigits);
    a_.LowestNumber = std::min(a_.LowestNumber, number_);
    a_.HighestNumber = std::max(a_.HighestNumber, number_);
    headerLength_ = static_cast<int64_t>(header.size());
    state_ = State::HeaderSeen;
  }

  void StartBody(std::string_view dateLine) {
    if (!ArticleDateOf(dateLine, date_)) ThrowInvalidDate();
    if (date_ < a_.EarliestDate) a_.EarliestDate = date_;
    if (date_ > a_.LatestDate) a_.LatestDate = date_;
    size_ = headerLength_ + static_cast<int64_t>(dateLine.size()) + 2 * kLineEndBytes;
    state_ = State::InBody;
  }

  [[noreturn]] void ThrowInvalidDate() const {
    throw Error(DiskNameToCp932(path_) + Sjis(" の ") + std::to_string(a_.LineCount) +
                Sjis(" 行目: 発言の日付が正しくありません"));
  }

  const std::string& path_;
  LogAnalysis& a_;
  State state_ = State::Idle;
  bool roomHeaderSeen_ = false;
  int32_t number_ = 0;
  DateTime date_;
  int64_t headerLength_ = 0;
  int64_t size_ = 0;
};

}  // namespace

void ScanArticles(const std::string& nativePath, LogAnalysis& analysis) {
  ArticleScanner scanner(nativePath, analysis);
  ForEachLogLine(nativePath, [&](std::string_view line) {
    scanner.OnLine(line);
    return true;
  });
  scanner.Finish();
}

}  // namespace tessik

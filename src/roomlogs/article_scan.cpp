// The scan of a room log for its articles. One pass over the file; for each
// article only its number, date and size are kept, never its text. Header and
// date lines are cut and read one by one; the body lines of an article only
// count by their number and length, which the reader tells while passing over
// them to the article's end line.

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/cancellation.h"
#include "platform/errors.h"
#include "platform/huge_pages.h"
#include "platform/read_only_file.h"
#include "roomlogs/article_boundary.h"
#include "roomlogs/article_order.h"
#include "roomlogs/kept_bytes_by_date.h"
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

// The scan's figures as they stand before the first line.
void StartAfresh(LogAnalysis& a) {
  a.LineCount = 0;
  a.ArticleCount = 0;
  a.LowestNumber = kLowestNumberStart;
  a.HighestNumber = 0;
  a.EarliestDate = kEarliestDateStart;
  a.LatestDate = kLatestDateStart;
  a.FirstHeaderBytes = 0;
  a.Articles.clear();
  a.ArticleBytes = 0;
  a.Irregular = false;
}

// What a scan does with the records of the articles it finds.
enum class RecordUse {
  kKept,     // kept in order, duplicates removed
  kOrdered,  // put in order to sum what a compaction keeps, then dropped
  // None kept: what a compaction keeps is summed as they come, in date
  // order but for a few (kept_bytes_by_date.h). Where that cannot tell, the
  // log is read again, its records put in order.
  kSummedByDate,
};

// The scan's state machine for every line outside an article body.
class ArticleScanner {
 public:
  // The scanner of a log, or of a part of it (`laterPart` when it starts
  // after the log's start), its analysis started afresh. `abandonAll`, when
  // given, is set once a scanner gives up summing by date on a log that
  // needs it, and tells every scanner of the log to stop.
  ArticleScanner(const std::string& path, LogAnalysis& analysis, RecordUse use, bool laterPart = false,
                 std::atomic<bool>* abandonAll = nullptr)
      : path_(path), a_(analysis), use_(use), abandonAll_(abandonAll) {
    StartAfresh(a_);
    if (use == RecordUse::kSummedByDate) byDate_.emplace(laterPart);
  }

  // True once the sum by date cannot tell what the scan is for: the scan
  // may stop, and the log is to be read again with its records.
  bool Abandoned() const { return abandoned_ || (abandonAll_ && abandonAll_->load(std::memory_order_relaxed)); }

  // Room for as many records as `bytes` of the log can hold (an article
  // takes 66 bytes at the least), up to a bound; only what is filled takes
  // memory.
  void ReserveRecords(int64_t bytes) {
    if (byDate_) return;
    constexpr int64_t kSmallestArticle = 40 + 1 + 21 + 1 + 2 + 1;
    constexpr int64_t kMostReserved = int64_t{1} << 22;
    const int64_t count = std::clamp<int64_t>(bytes / kSmallestArticle + 1, 64, kMostReserved);
    Reserve(static_cast<size_t>(count));
  }

  // A line read outside an article body, the lineNumber-th of the file, as
  // the reader handed it out (a line too long to hold comes as a stand-in).
  // True when it is the date line that opens a body; BodyStartSize() then
  // tells the article's size so far.
  bool OnLineOutsideBody(std::string_view line, const LogLineReader& reader, int64_t lineNumber) {
    const int64_t length = reader.LengthOf(line);
    if (headerSeen_) {
      headerSeen_ = false;
      if (IsArticleDateLine(line)) {
        StartBody(line, length, lineNumber);
        return true;
      }
      // a header without its date line: the line is not looked at again as a header
    } else if (IsArticleHeaderLine(line)) {
      StartArticle(line, length, kArticleNumberDigits, reader);
      return false;
    } else if (IsShortArticleHeaderLine(line)) {
      StartArticle(line, length, kShortArticleNumberDigits, reader);
      return false;
    }
    if (!roomHeaderSeen_ && IsAnyRoomHeader(line)) {
      roomHeaderSeen_ = true;
      a_.FirstHeaderBytes = length + kLineEndBytes;
    }
    return false;
  }

  int64_t BodyStartSize() const { return bodyStartSize_; }

  // No article header waits for its date line.
  bool BetweenArticles() const { return !headerSeen_; }

  // Takes in the figures of the scanner of the part of the log right after
  // this one, as if this one had gone on through that part; the records stay
  // with each part (FinishParts joins them).
  void Append(const ArticleScanner& next) {
    const LogAnalysis& b = next.a_;
    a_.ArticleCount += b.ArticleCount;
    a_.LowestNumber = std::min(a_.LowestNumber, b.LowestNumber);
    a_.HighestNumber = std::max(a_.HighestNumber, b.HighestNumber);
    earliest_ = std::min(earliest_, next.earliest_);
    latest_ = std::max(latest_, next.latest_);
    if (!roomHeaderSeen_ && next.roomHeaderSeen_) {
      roomHeaderSeen_ = true;
      a_.FirstHeaderBytes = b.FirstHeaderBytes;
    }
    sizeSum_ += next.sizeSum_;
    if (b.Irregular || (lastNumber_ && next.firstNumber_ && *next.firstNumber_ <= *lastNumber_)) a_.Irregular = true;
    if (next.lastNumber_) lastNumber_ = next.lastNumber_;
    if (byDate_ && next.byDate_) byDate_->Append(*next.byDate_);
  }

  // The end line of the open article; sizeSoFar counts every line before it.
  // A log is irregular as soon as an article's number is not above the one
  // before it; until then the sizes are summed as they come.
  void CompleteArticle(int64_t sizeSoFar) {
    if (!byDate_ && a_.Articles.size() == a_.Articles.capacity()) Reserve(2 * a_.Articles.capacity());
    const int64_t size = sizeSoFar + kEndLineBytes;
    if (lastNumber_ && number_ <= *lastNumber_) a_.Irregular = true;
    if (!firstNumber_) firstNumber_ = number_;
    lastNumber_ = number_;
    sizeSum_ += size;
    const ArticleRecord record{number_, date_, size};
    if (!byDate_) {
      a_.Articles.push_back(record);
    } else {
      byDate_->Add(record, articleAt_);
      // An irregular log needs the sum; a regular one so far may not.
      if (byDate_->GaveUp() && a_.Irregular) Abandon();
    }
  }

  // Order, duplicates and the sum of the sizes; a sum by date reads the log
  // again with `readAgain` where it needs to. False when the sum by date
  // could not tell it: the log is to be read again with its records.
  bool Finish(int64_t lineCount, const KeptBytesByDate::RecordsBetween& readAgain) {
    a_.LineCount = lineCount;
    PublishDateRange();
    // Records in strictly rising order are sorted and have no duplicates.
    if (!a_.Irregular) {
      a_.ArticleBytes = sizeSum_;
      return true;
    }
    if (use_ != RecordUse::kKept) return SumKept({&a_.Articles}, readAgain);
    std::vector<ArticleRecord>& records = a_.Articles;
    SortByNumberThenDate(records);
    records.erase(std::unique(records.begin(), records.end(),
                              [](const ArticleRecord& x, const ArticleRecord& y) {
                                return x.Number == y.Number && x.Date == y.Date;
                              }),
                  records.end());
    a_.ArticleBytes = 0;
    for (const ArticleRecord& record : records) a_.ArticleBytes += record.Size;
    return true;
  }

  // The same for a log read in parts, this scanner's first, each part's
  // figures appended (Append): `parts` holds every part's records, this
  // one's first; kept records end up in this one's.
  bool FinishParts(int64_t lineCount, const std::vector<std::vector<ArticleRecord>*>& parts,
                   const KeptBytesByDate::RecordsBetween& readAgain) {
    a_.LineCount = lineCount;
    PublishDateRange();
    if (a_.Irregular) {
      if (use_ != RecordUse::kKept) return SumKept(parts, readAgain);
      a_.ArticleBytes = KeptArticleBytes(parts, &a_.Articles);
    } else {
      a_.ArticleBytes = sizeSum_;
      if (use_ == RecordUse::kKept)
        for (size_t p = 1; p < parts.size(); ++p)
          a_.Articles.insert(a_.Articles.end(), parts[p]->begin(), parts[p]->end());
    }
    return true;
  }

 private:
  void Reserve(size_t count) {
    a_.Articles.reserve(count);
    AdviseHugePages(a_.Articles.data(), a_.Articles.capacity() * sizeof(ArticleRecord));
  }

  void StartArticle(std::string_view header, int64_t length, int numberDigits, const LogLineReader& reader) {
    if (byDate_) articleAt_ = reader.OffsetOf(header);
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

  // The bytes a compaction keeps, without keeping the records: false when
  // summed by date and that could not tell.
  bool SumKept(const std::vector<std::vector<ArticleRecord>*>& parts,
               const KeptBytesByDate::RecordsBetween& readAgain) {
    if (!byDate_) {
      a_.ArticleBytes = KeptArticleBytes(parts, nullptr);
      return true;
    }
    const std::optional<int64_t> sum = byDate_->Sum(readAgain);
    if (sum) a_.ArticleBytes = *sum;
    return sum.has_value();
  }

  void Abandon() {
    abandoned_ = true;
    if (abandonAll_) abandonAll_->store(true, std::memory_order_relaxed);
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
  RecordUse use_;
  std::atomic<bool>* abandonAll_;
  bool abandoned_ = false;
  bool headerSeen_ = false;  // an article header line was the last line
  bool roomHeaderSeen_ = false;
  int32_t number_ = 0;
  std::optional<int32_t> firstNumber_, lastNumber_;  // of the complete articles, as found
  int64_t sizeSum_ = 0;                              // of the complete articles
  ArticleTime date_;
  // Date lines name minutes, and so do both start values.
  ArticleTime earliest_{kEarliestDateStart};
  ArticleTime latest_{kLatestDateStart};
  int64_t headerLength_ = 0;
  int64_t bodyStartSize_ = 0;
  int64_t articleAt_ = -1;  // where the open article's header line starts
  std::optional<KeptBytesByDate> byDate_;
};

// How the lines of a log, or of a part of it, ended.
struct LinesRead {
  int64_t count = 0;
  bool inBody = false;  // inside an article's body
};

// Every line of the log through the scanner, body lines passed over in bulk;
// the lines up to where the scanner is abandoned.
inline LinesRead ScanLines(LogLineReader& reader, ArticleScanner& scanner) {
  int64_t lineCount = 0;
  std::string_view line;
  while (reader.NextLine(line)) {
    ++lineCount;
    if (!scanner.OnLineOutsideBody(line, reader, lineCount)) continue;
    // A body runs to the first line holding the end mark; any line before it
    // (room and article headers included) adds its length + 2.
    LogLineReader::Passed body;
    const bool complete = reader.NextMarkedLine(line, body);
    lineCount += body.lines;
    if (!complete) return {lineCount, true};  // still open at the end of the file: dropped
    ++lineCount;
    scanner.CompleteArticle(scanner.BodyStartSize() + body.length + kLineEndBytes * body.lines);
    if (scanner.Abandoned()) break;
  }
  return {lineCount, false};
}

LinesRead ScanLinesPlain(LogLineReader& reader, ArticleScanner& scanner) { return ScanLines(reader, scanner); }

#if defined(__x86_64__) || defined(__i386__)
// The same loop where the processor counts and finds bits in one instruction
// each (every processor with AVX2 does): the reader's passes over the block
// bits are inlined into it.
__attribute__((target("popcnt,bmi,bmi2"), flatten)) LinesRead ScanLinesWithBitInstructions(LogLineReader& reader,
                                                                                           ArticleScanner& scanner) {
  return ScanLines(reader, scanner);
}
#endif

bool HasBitInstructions(log_lines_detail::LineScanKernel kernel) {
  using log_lines_detail::LineScanKernel;
  return (kernel == LineScanKernel::Avx2 || kernel == LineScanKernel::Avx512) &&
         log_lines_detail::KernelAvailable(kernel);
}

LinesRead ScanAllLines(LogLineReader& reader, ArticleScanner& scanner, const ScanOptions& options) {
#if defined(__x86_64__) || defined(__i386__)
  if (HasBitInstructions(options.kernel.value_or(log_lines_detail::BestKernel())))
    return ScanLinesWithBitInstructions(reader, scanner);
#endif
  return ScanLinesPlain(reader, scanner);
}

// Where the parts of a log start: at 0, and after the first article boundary
// past each equal share of the file. A share without a boundary near its
// start stays with the part before it.
std::vector<int64_t> PartStarts(const ReadOnlyFile& file, unsigned parts) {
  constexpr size_t kSearched = size_t{1} << 18;
  const int64_t size = file.size();
  std::vector<int64_t> starts = {0};
  for (unsigned k = 1; k < parts; ++k) {
    const int64_t share = size / parts * k;
    const size_t boundary = FindArticleBoundary(file.ReadAt(share, kSearched));
    if (boundary == std::string_view::npos) continue;
    const int64_t start = share + static_cast<int64_t>(boundary);
    if (start > starts.back() && start < size) starts.push_back(start);
  }
  return starts;
}

// One part of a log, scanned on its own thread from a line start.
struct LogPart {
  int64_t start = 0;
  int64_t end = INT64_MAX;
  LogAnalysis analysis;
  std::optional<ArticleScanner> scanner;
  LinesRead lines;
  bool endOfFileByte = false;  // a 0x1A ended the log inside the part
  std::exception_ptr error;

  // `abandonAll` as for ArticleScanner.
  void Scan(const ReadOnlyFile& file, LogAnalysis& into, const ScanOptions& options, const std::stop_token& stop,
            RecordUse use, std::atomic<bool>* abandonAll = nullptr) {
    scanner.emplace(file.path(), into, use, start > 0, abandonAll);
    LogLineReader reader(file, options.bufferSize, options.kernel, options.longestHeldLine, end, stop);
    if (start > 0) reader.StartAt(start);
    scanner->ReserveRecords(std::min(end, reader.FileSize()) - start);
    lines = ScanAllLines(reader, *scanner, options);
    endOfFileByte = reader.EndedAtEndOfFileByte();
  }
};

// How a sum by date reads the log again: the records of the articles whose
// header lines start in [from, to), as found (`from` is a line start outside
// any article), read as a part of the log is.
KeptBytesByDate::RecordsBetween ReadingAgain(const ReadOnlyFile& file, const ScanOptions& options,
                                             const std::stop_token& stop) {
  return [&file, &options, stop](int64_t from, int64_t to) {
    LogPart stretch;
    stretch.start = from;
    stretch.end = to;
    stretch.Scan(file, stretch.analysis, options, stop, RecordUse::kKept);
    return std::move(stretch.analysis.Articles);
  };
}

// The log scanned on this thread. False when it is to be read again with its
// records (summed by date, that could not tell).
bool ScanWhole(const ReadOnlyFile& file, LogAnalysis& analysis, const ScanOptions& options, const std::stop_token& stop,
               RecordUse use) {
  ArticleScanner scanner(file.path(), analysis, use);
  LogLineReader reader(file, options.bufferSize, options.kernel, options.longestHeldLine, INT64_MAX, stop);
  scanner.ReserveRecords(reader.FileSize());
  const int64_t lineCount = ScanAllLines(reader, scanner, options).count;
  return !scanner.Abandoned() && scanner.Finish(lineCount, ReadingAgain(file, options, stop));
}

enum class PartsRead {
  kJoined,
  // The parts cannot be joined (a part's end was no article boundary after
  // all) or a later part failed: the scan of the whole log finds what a
  // single scan does, and the same error at the same line.
  kReadWhole,
  kReadWithRecords,  // summed by date, that could not tell
};

// The log scanned in parts side by side, their results joined in the log's
// order; unless joined, `analysis` is to be made anew. Throws what the first
// part throws, and Cancelled once `stop` is requested.
PartsRead ScanInParts(const ReadOnlyFile& file, LogAnalysis& analysis, const ScanOptions& options,
                      const std::stop_token& stop, const std::vector<int64_t>& starts, RecordUse use) {
  std::vector<std::unique_ptr<LogPart>> parts;
  for (size_t k = 0; k < starts.size(); ++k) {
    parts.push_back(std::make_unique<LogPart>());
    parts[k]->start = starts[k];
    if (k + 1 < starts.size()) parts[k]->end = starts[k + 1];
  }

  std::stop_source partsStop;
  std::stop_callback forwardStop(stop, [&partsStop] { partsStop.request_stop(); });
  std::atomic<bool> abandoned = false;  // only a sum by date gives up
  std::atomic<bool>* const abandonAll = use == RecordUse::kSummedByDate ? &abandoned : nullptr;
  {
    std::vector<std::jthread> threads;
    struct Join {  // the other parts end before this scope does, however it ends
      std::stop_source& stop;
      std::vector<std::jthread>& threads;
      ~Join() {
        if (std::uncaught_exceptions() > 0) stop.request_stop();
        threads.clear();
      }
    } join{partsStop, threads};
    for (size_t k = 1; k < parts.size(); ++k)
      threads.emplace_back([&, k] {
        LogPart& part = *parts[k];
        try {
          part.Scan(file, part.analysis, options, partsStop.get_token(), use, abandonAll);
        } catch (...) {
          part.error = std::current_exception();
        }
      });
    parts[0]->Scan(file, analysis, options, partsStop.get_token(), use, abandonAll);
  }
  ThrowIfStopped(stop);
  if (abandoned) return PartsRead::kReadWithRecords;

  ArticleScanner& whole = *parts[0]->scanner;
  int64_t lineCount = parts[0]->lines.count;
  std::vector<std::vector<ArticleRecord>*> records = {&analysis.Articles};
  for (size_t k = 1; k < parts.size(); ++k) {
    const LogPart& before = *parts[k - 1];
    if (before.endOfFileByte) break;
    if (before.lines.inBody || !before.scanner->BetweenArticles() || parts[k]->error) return PartsRead::kReadWhole;
    whole.Append(*parts[k]->scanner);
    lineCount += parts[k]->lines.count;
    records.push_back(&parts[k]->analysis.Articles);
  }
  return whole.FinishParts(lineCount, records, ReadingAgain(file, options, stop)) ? PartsRead::kJoined
                                                                                  : PartsRead::kReadWithRecords;
}

// One reading of the log, in parts where it pays. False when it is to be
// read again with its records.
bool ScanOnce(const ReadOnlyFile& file, LogAnalysis& analysis, const ScanOptions& options, const std::stop_token& stop,
              RecordUse use) {
  const int64_t shares = options.smallestPart > 0 ? file.size() / options.smallestPart : 1;
  const auto parts = static_cast<unsigned>(std::min<int64_t>(shares, options.threads));
  if (parts > 1) {
    const std::vector<int64_t> starts = PartStarts(file, parts);
    if (starts.size() > 1) {
      const PartsRead read = ScanInParts(file, analysis, options, stop, starts, use);
      if (read != PartsRead::kReadWhole) return read == PartsRead::kJoined;
    }
  }
  return ScanWhole(file, analysis, options, stop, use);
}

// The log read once, as it is now: every part of it, and any stretch read
// again, through the one open file.
void ScanFile(const ReadOnlyFile& file, LogAnalysis& analysis, const ScanOptions& options,
              const std::stop_token& stop) {
  if (options.keepRecords) {
    ScanOnce(file, analysis, options, stop, RecordUse::kKept);
  } else if (!ScanOnce(file, analysis, options, stop, RecordUse::kSummedByDate)) {
    ScanOnce(file, analysis, options, stop, RecordUse::kOrdered);
  }
}

}  // namespace

LogChanged::LogChanged(const std::string& nativePath)
    : Error(DiskNameToCp932(nativePath) + Sjis(": 読み取り中にログが変更されました")) {}

FileIdentity ScanArticles(const std::string& nativePath, LogAnalysis& analysis, const ScanOptions& options,
                          const std::stop_token& stop) {
  StartAfresh(analysis);
  struct DropRecords {  // however the scan ends
    LogAnalysis& analysis;
    bool drop;
    ~DropRecords() {
      if (drop) analysis.Articles = {};
    }
  } dropRecords{analysis, !options.keepRecords};
  // The host appends to a log while it runs and replaces it when it compacts
  // it: a log that changed while it was read is read again, once.
  for (int reading = 1;; ++reading) {
    ReadOnlyFile file(nativePath);
    try {
      ScanFile(file, analysis, options, stop);
    } catch (const Error&) {
      if (file.Unchanged()) throw;  // the log as it is: an invalid date, a failed read
    }
    if (file.Unchanged()) return file.identity();
    if (reading == 2) throw LogChanged(nativePath);
  }
}

}  // namespace tessik

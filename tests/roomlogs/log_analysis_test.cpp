#include "roomlogs/log_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "fixtures/large_log_writer.h"
#include "platform/errors.h"
#include "roomlogs/line_recognisers.h"
#include "roomlogs/log_lines.h"
#include "support/same_analysis.h"
#include "support/temp_dir.h"
#include "text/codec.h"
#include "text/format.h"

namespace tessik {
namespace {

const std::string kRoomHeader = "- MES(01): General room 99/12/31 -";

std::string Line(std::string_view text) { return std::string(text) + "\r\n"; }

std::string HeaderLine(int number) { return Format("%05d/00000 ABC12345  %-16s Title %d", number, "Handle", number); }
std::string DateLine(std::string_view date) { return "( 1)   " + std::string(date); }
std::string Body(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += Line(Sjis("本文の行 ") + std::to_string(i));
  return text;
}
const std::string kEndLine = Line(" \b");

// A complete article; the bytes it takes in the log are its length.
std::string Article(int number, std::string_view date, int bodyLines = 2) {
  return Line(HeaderLine(number)) + Line(DateLine(date)) + Body(bodyLines) + kEndLine;
}

LogAnalysis Scan(const std::string& bytes) {
  testing::TempDir dir;
  testing::WriteBytes(dir / "MES_01.LOG", bytes);
  LogAnalysis analysis;
  ScanArticles(dir / "MES_01.LOG", analysis);
  return analysis;
}

// The scan of a log on up to `threads` threads, in parts of `smallestPart`
// bytes at least.
LogAnalysis ScanInParts(const std::string& path, unsigned threads, int64_t smallestPart, bool keepRecords) {
  ScanOptions options;
  options.threads = threads;
  options.smallestPart = smallestPart;
  options.keepRecords = keepRecords;
  LogAnalysis analysis;
  ScanArticles(path, analysis, options);
  return analysis;
}

std::vector<int> Numbers(const LogAnalysis& a) {
  std::vector<int> numbers;
  for (const auto& record : a.Articles) numbers.push_back(record.Number);
  return numbers;
}

int64_t Size(const std::string& bytes) { return static_cast<int64_t>(bytes.size()); }

TEST(ArticleScan, CompactedLog) {
  const std::string a1 = Article(1, "97/01/23 12:34"), a2 = Article(2, "97/02/01 08:00", 0),
                    a3 = Article(3, "98/03/04 05:06", 5);
  const std::string log = Line(kRoomHeader) + a1 + a2 + a3;
  const LogAnalysis a = Scan(log);
  EXPECT_EQ(a.LineCount, 1 + 5 + 3 + 8);
  EXPECT_EQ(a.ArticleCount, 3);
  EXPECT_EQ(a.LowestNumber, 1);
  EXPECT_EQ(a.HighestNumber, 3);
  EXPECT_EQ(a.EarliestDate, MakeDateTime(1997, 1, 23, 12, 34));
  EXPECT_EQ(a.LatestDate, MakeDateTime(1998, 3, 4, 5, 6));
  EXPECT_EQ(a.FirstHeaderBytes, Size(kRoomHeader) + 2);
  ASSERT_EQ(Numbers(a), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(a.Articles[2].Size, Size(a3));
  EXPECT_EQ(a.Articles[2].Date, MakeDateTime(1998, 3, 4, 5, 6));
  EXPECT_EQ(a.ArticleBytes, Size(a1 + a2 + a3));
  EXPECT_EQ(RetainedBytes(a), Size(log));
  EXPECT_FALSE(a.Irregular);
}

TEST(ArticleScan, DuplicatesAndOrder) {
  const std::string a1 = Article(1, "97/01/23 12:34"), a2 = Article(2, "97/02/01 08:00"),
                    a1Later = Article(1, "97/01/24 00:00", 3);
  const struct {
    std::string log;
    std::vector<int> numbers;
    int64_t articleBytes;
    bool irregular;
  } cases[] = {
      {a1 + a2 + a1, {1, 2}, Size(a1 + a2), true},                      // exact duplicate at the end
      {a1 + a1Later, {1, 1}, Size(a1 + a1Later), true},                 // same number, another date
      {a2 + a1, {1, 2}, Size(a1 + a2), true},                           // out of order
      {a1 + a1Later + a1 + a1Later, {1, 1}, Size(a1 + a1Later), true},  // duplicates not side by side
      {a1 + a2, {1, 2}, Size(a1 + a2), false},
  };
  for (const auto& c : cases) {
    const LogAnalysis a = Scan(c.log);
    EXPECT_EQ(Numbers(a), c.numbers);
    EXPECT_EQ(a.ArticleBytes, c.articleBytes);
    EXPECT_EQ(a.Irregular, c.irregular);
    EXPECT_EQ(a.FirstHeaderBytes, 0);
  }
}

TEST(ArticleScan, IncompleteArticlesAndOddLines) {
  const std::string a1 = Article(1, "97/01/23 12:34"), a2 = Article(2, "97/02/01 08:00");
  const std::string a1Open = Line(HeaderLine(1)) + Line(DateLine("97/01/23 12:34")) + Body(2);
  const std::string patio = " Patio room 98/01/02 -";
  const std::string shortHeader = "123/045   ABC12345  Handle            Title";
  const std::string high1 = Article(70000, "97/01/01 00:00"), high2 = Article(70001, "97/01/01 00:00");
  std::string lfOnly = a1;
  for (size_t at; (at = lfOnly.find("\r\n")) != std::string::npos;) lfOnly.erase(at, 1);
  // clang-format off
  const struct {
    const char* what;
    std::string log;
    int64_t lines, articleCount;
    std::vector<int> numbers;
    int32_t lowest, highest;
    int64_t articleBytes, firstHeaderBytes;
  } cases[] = {
      {"header without date line", Line(HeaderLine(5)) + Line(HeaderLine(6)) + Line(DateLine("97/01/01 00:00")) +
       Body(1) + kEndLine, 5, 1, {}, 5, 5, 0, 0},
      {"article without end line", a1Open + a2, 9, 1, {1}, 1, 1, Size(a1Open + a2), 0},
      {"open at the end", a1 + a1Open, 9, 2, {1}, 1, 1, Size(a1), 0},
      {"numbers above the start", high1 + high2, 10, 2, {70000, 70001}, 65001, 70001, Size(high1 + high2), 0},
      {"short header form", Line(shortHeader) + Line(DateLine("97/01/01 00:00")) + kEndLine, 3, 1, {123}, 123, 123,
       Size(shortHeader) + 2 + 23 + 4, 0},
      {"1A ends the log", a1 + "\x1A" + a2, 5, 1, {1}, 1, 1, Size(a1), 0},
      {"LF-only: one line", lfOnly, 1, 1, {}, 1, 1, 0, 0},
      {"header after the articles, any form", a1 + Line(patio) + Line(kRoomHeader), 7, 1, {1}, 1, 1, Size(a1),
       Size(patio) + 2},
      {"header inside an article is body", Line(HeaderLine(1)) + Line(DateLine("97/01/01 00:00")) +
       Line(kRoomHeader) + kEndLine + Line(kRoomHeader), 5, 1, {1}, 1, 1, Size(HeaderLine(1)) + 2 + 23 +
       Size(kRoomHeader) + 2 + 4, Size(kRoomHeader) + 2},
      {"header line after an article header", Line(HeaderLine(1)) + Line(kRoomHeader), 2, 1, {}, 1, 1, 0,
       Size(kRoomHeader) + 2},
      // clang-format on
  };
  for (const auto& c : cases) {
    const LogAnalysis a = Scan(c.log);
    EXPECT_EQ(a.LineCount, c.lines) << c.what;
    EXPECT_EQ(a.ArticleCount, c.articleCount) << c.what;
    EXPECT_EQ(Numbers(a), c.numbers) << c.what;
    EXPECT_EQ(a.LowestNumber, c.lowest) << c.what;
    EXPECT_EQ(a.HighestNumber, c.highest) << c.what;
    EXPECT_EQ(a.ArticleBytes, c.articleBytes) << c.what;
    EXPECT_EQ(a.FirstHeaderBytes, c.firstHeaderBytes) << c.what;
  }
}

TEST(ArticleScan, DatesTakeTheirCenturyAndStartValuesStay) {
  LogAnalysis a = Scan(Article(1, "86/12/31 23:59") + Article(2, "87/01/01 00:00") + Article(3, "00/02/29 10:00"));
  EXPECT_EQ(a.EarliestDate, MakeDateTime(1987, 1, 1));
  EXPECT_EQ(a.LatestDate, MakeDateTime(2086, 12, 31, 23, 59));

  a = Scan(Line(HeaderLine(1)) + Line("not a date"));
  EXPECT_EQ(a.EarliestDate, MakeDateTime(2085, 12, 31));
  EXPECT_EQ(a.LatestDate, MakeDateTime(1985, 4, 1));
}

TEST(ArticleScan, InvalidDateNamesFileAndLine) {
  testing::TempDir dir;
  const std::string path = dir / "会議室/MES_01.LOG";
  for (const char* date :
       {"97/13/01 12:00", "97/00/10 10:10", "97/02/29 12:00", "97/04/31 12:00", "97/01/01 24:00", "97/01/01 12:60"}) {
    testing::WriteBytes(path, Line(kRoomHeader) + Line(HeaderLine(1)) + Line(DateLine(date)) + kEndLine);
    LogAnalysis a;
    try {
      ScanArticles(path, a);
      ADD_FAILURE() << date;
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), DiskNameToCp932(path) + Sjis(" の 3 行目: 発言の日付が正しくありません")) << date;
    }
  }
}

TEST(ArticleScan, ScanningAgainStartsAfresh) {
  LogAnalysis a = Scan(Line(kRoomHeader) + Article(1, "97/01/01 00:00") + Article(1, "97/01/01 00:00"));
  testing::TempDir dir;
  testing::WriteBytes(dir / "log", Article(7, "99/01/01 00:00"));
  ScanArticles(dir / "log", a);
  EXPECT_EQ(a.LineCount, 5);
  EXPECT_EQ(Numbers(a), std::vector<int>{7});
  EXPECT_EQ(a.LowestNumber, 7);
  EXPECT_EQ(a.FirstHeaderBytes, 0);
  EXPECT_FALSE(a.Irregular);
  EXPECT_THROW(ScanArticles(dir / "missing", a), Error);
}

// The scan stated line by line, as the host's log format is described: the
// scan itself passes over article bodies without cutting their lines, and
// must come to the same figures.
LogAnalysis ReferenceScan(const std::string& path) {
  LogAnalysis a;
  enum { Idle, HeaderSeen, InBody } state = Idle;
  int32_t number = 0;
  DateTime date;
  int64_t headerLength = 0, size = 0;
  bool roomHeaderSeen = false;
  ForEachLogLine(path, [&](std::string_view line) {
    ++a.LineCount;
    std::string n, id, handle, title;
    if (state == Idle && (SplitArticleHeaderLine(line, n, id, handle, title) ||
                          SplitShortArticleHeaderLine(line, n, id, handle, title))) {
      ++a.ArticleCount;
      number = std::stoi(n);
      a.LowestNumber = std::min(a.LowestNumber, number);
      a.HighestNumber = std::max(a.HighestNumber, number);
      headerLength = static_cast<int64_t>(line.size());
      state = HeaderSeen;
      return true;
    }
    if (state == HeaderSeen && IsArticleDateLine(line)) {
      const std::string text = ArticleDateText(line);
      EXPECT_TRUE(ParseDateTime((std::stoi(text.substr(0, 2)) > 86 ? "19" : "20") + text, date));
      a.EarliestDate = std::min(a.EarliestDate, date);
      a.LatestDate = std::max(a.LatestDate, date);
      size = headerLength + static_cast<int64_t>(line.size()) + 4;
      state = InBody;
      return true;
    }
    if (state == HeaderSeen) state = Idle;
    if (state == InBody) {
      if (line.find(" \b") != std::string_view::npos) {
        a.Articles.push_back(ArticleRecord{number, ArticleTime(date), size + 4});
        state = Idle;
      } else {
        size += static_cast<int64_t>(line.size()) + 2;
      }
      return true;
    }
    if (!roomHeaderSeen && (IsRoomHeaderLine(line) || IsRoomHeaderLineFullYear(line) || IsPatioHeaderLine(line))) {
      roomHeaderSeen = true;
      a.FirstHeaderBytes = static_cast<int64_t>(line.size()) + 2;
    }
    return true;
  });
  std::vector<ArticleRecord>& records = a.Articles;
  for (size_t i = 0; i + 1 < records.size(); ++i) a.Irregular |= records[i].Number >= records[i + 1].Number;
  std::stable_sort(records.begin(), records.end(), [](const ArticleRecord& x, const ArticleRecord& y) {
    return x.Number != y.Number ? x.Number < y.Number : x.Date < y.Date;
  });
  auto last = std::unique(records.begin(), records.end(), [](const ArticleRecord& x, const ArticleRecord& y) {
    return x.Number == y.Number && x.Date == y.Date;
  });
  a.Irregular |= last != records.end();
  records.erase(last, records.end());
  for (const ArticleRecord& record : records) a.ArticleBytes += record.Size;
  return a;
}

// A log of article pieces in any order, with odd line ends, marks and bytes.
std::string RandomPieces(std::mt19937& random, size_t targetBytes) {
  static const char* kEnds[] = {"\r\n", "\r\n", "\r\n", "\r\n", "\r", "\n", "\r\n\n", "\r\r\n"};
  std::string log;
  while (log.size() < targetBytes) {
    const int number = static_cast<int>(random() % 40);
    // Half the dates from a few, so that exact duplicates of other sizes occur.
    const std::string date = random() % 2
                                 ? Format("97/01/0%d 12:00", int(random() % 3 + 1))
                                 : Format("%02d/%02d/%02d %02d:%02d", int(random() % 100), int(random() % 12 + 1),
                                          int(random() % 28 + 1), int(random() % 24), int(random() % 60));
    std::string piece;
    switch (random() % 12) {
      case 0: piece = kRoomHeader; break;
      case 1: piece = " Patio room 98/01/02 -"; break;
      case 2: piece = Format("%03d/045   ABC12345  Handle            Title", number); break;
      case 3: piece = "\x1A"; break;
      case 4: piece = "text with a \b mark"; break;
      case 5: piece = Sjis("本文の行"); break;
      case 6: piece = ""; break;
      default: {
        const int lines = static_cast<int>(random() % 4);
        piece = HeaderLine(number) + "\r\n" + DateLine(date) + "\r\n";
        for (int i = 0; i < lines; ++i) piece += Sjis("本文 ") + std::to_string(i) + kEnds[random() % 8];
        if (random() % 8) piece += " \b";
        break;
      }
    }
    if (piece == "\x1A" && random() % 20) continue;
    log += piece + kEnds[random() % 8];
  }
  return log;
}

TEST(ArticleScan, AgreesWithTheLineByLineStatement) {
  std::mt19937 random(3);
  testing::TempDir dir;
  const std::string path = dir / "MES_01.LOG";
  for (int round = 0; round < 40; ++round) {
    testing::WriteBytes(path, RandomPieces(random, round == 0 ? (5u << 20) / 2 : random() % 20000));
    LogAnalysis a;
    ScanArticles(path, a);
    testing::ExpectSameAnalysis(a, ReferenceScan(path), std::to_string(round));
  }
}

// A log read in parts side by side, on several threads, gives the analysis
// of one scan from its first line, whatever lies at the parts' edges; a bad
// date in a later part is reported at its line in the whole log.
TEST(ArticleScan, PartsSideBySideAgreeWithOneScan) {
  std::mt19937 random(11);
  testing::TempDir dir;
  const std::string path = dir / "MES_01.LOG";
  auto scan = [&](unsigned threads, bool keepRecords = true) {
    ScanOptions options;
    options.threads = threads;
    options.smallestPart = 200;
    options.keepRecords = keepRecords;
    LogAnalysis a;
    std::string error;
    try {
      ScanArticles(path, a, options);
    } catch (const Error& e) {
      error = e.what();
    }
    return std::make_pair(std::move(a), error);
  };
  for (int round = 0; round < 60; ++round) {
    std::string log = RandomPieces(random, 1000 + random() % 40000);
    if (round % 10 == 9) log += Line(HeaderLine(7)) + Line(DateLine("97/02/30 12:00")) + kEndLine + log;
    testing::WriteBytes(path, log);
    const auto [whole, wholeError] = scan(1);
    for (unsigned threads : {2u, 3u, 16u}) {
      const auto [parts, partsError] = scan(threads);
      const std::string where = std::to_string(round) + " in " + std::to_string(threads) + " parts";
      EXPECT_EQ(partsError, wholeError) << where;
      if (wholeError.empty()) testing::ExpectSameAnalysis(parts, whole, where);
      // Without the records, the same figures.
      auto [figures, figuresError] = scan(threads, false);
      EXPECT_EQ(figuresError, wholeError) << where;
      if (!wholeError.empty()) continue;
      EXPECT_TRUE(figures.Articles.empty()) << where;
      figures.Articles = whole.Articles;
      testing::ExpectSameAnalysis(figures, whole, where + " without the records");
    }
  }
}

// A long log's records are sorted by counting them into place, a short
// log's in place: both give the order of the line-by-line statement.
TEST(ArticleScan, LongIrregularLogAgreesWithTheLineByLineStatement) {
  testing::TempDir dir;
  const std::string path = dir / "MES_01.LOG";
  const fixtures::LargeLogSummary written = fixtures::WriteLargeLog(path, 8 << 20, 5, fixtures::kShortLineLog);
  ASSERT_GT(written.duplicates, 0);
  LogAnalysis a;
  ScanArticles(path, a);
  EXPECT_GT(a.Articles.size(), size_t{1} << 14);
  EXPECT_TRUE(a.Irregular);
  const LogAnalysis reference = ReferenceScan(path);
  testing::ExpectSameAnalysis(a, reference, "long log");

  // Read in parts or whole, its records kept or not.
  const struct {
    unsigned threads;
    bool keepRecords;
    const char* what;
  } readings[] = {
      {3, true, "long log in parts"}, {3, false, "long log in parts, figures"}, {1, false, "long log, figures"}};
  for (const auto& [threads, keepRecords, what] : readings) {
    LogAnalysis parts = ScanInParts(path, threads, 1 << 20, keepRecords);
    if (!keepRecords) {
      EXPECT_TRUE(parts.Articles.empty());
      parts.Articles = reference.Articles;
    }
    testing::ExpectSameAnalysis(parts, reference, what);
  }
}

// The bytes this process has read so far (the system's count); -1 where the
// system does not tell.
int64_t BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  int64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

// Read without its records, a log is summed by date as it is read; an article
// fetched again long after is looked for where the log is read again around
// its date, and where the sum cannot tell (many articles out of date order),
// the whole log is read again and its records put in order. A log whose
// numbers rise needs no sum, whatever its dates do. The figures are those of
// a reading that keeps the records, whole or in parts.
TEST(ArticleScan, FiguresWithoutTheRecordsWhereTheDatesGoBack) {
  auto minute = [](int i) { return Format("97/01/%02d %02d:%02d", 1 + i / 1440, i / 60 % 24, i % 60); };
  std::vector<std::string> articles;
  for (int i = 0; i < 6000; ++i) articles.push_back(Article(i % 2500 + 1, minute(i), i % 3));
  auto joined = [&articles](size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to; ++i) text += articles[i];
    return text;
  };
  std::string backwards, numbersStartedAgain;
  for (int i = 0; i < 6000; ++i) backwards += Article(i + 1, minute(6000 - i));
  // Put in order by number: the older articles last, one of them twice.
  for (int i = 0; i < 6000; ++i) numbersStartedAgain += Article(i + 1, minute(2000 + i));
  for (int i = 0; i < 2000; ++i) numbersStartedAgain += Article(96000 + i, minute(i), i == 7 ? 2 : 1);
  numbersStartedAgain += Article(96007, minute(7));
  const struct {
    std::string log;
    bool readOnce;
    const char* what;
  } logs[] = {
      {Line(kRoomHeader) + joined(0, 6000) + articles[5], true, "fetched again at the end"},
      {Line(kRoomHeader) + joined(0, 3100) + articles[7] + joined(3100, 6000), true, "fetched again midway"},
      {Line(kRoomHeader) + articles[4000] + joined(0, 6000), false, "fetched before"},
      {Line(kRoomHeader) + backwards, true, "numbers rising, dates falling"},
      {Line(kRoomHeader) + numbersStartedAgain, true, "put in order by number"},
  };
  testing::TempDir dir;
  const std::string path = dir / "MES_01.LOG";
  for (const auto& [log, readOnce, what] : logs) {
    testing::WriteBytes(path, log);
    LogAnalysis reference;
    ScanArticles(path, reference);
    for (unsigned threads : {1u, 3u}) {
      const int64_t before = BytesReadSoFar();
      ScanInParts(path, threads, 1 << 16, true);
      const int64_t withRecords = BytesReadSoFar();
      LogAnalysis figures = ScanInParts(path, threads, 1 << 16, false);
      const int64_t after = BytesReadSoFar();
      // Read once, it reads less than a quarter of the log more than the
      // reading that keeps the records.
      if (before >= 0 && readOnce) {
        EXPECT_LT((after - withRecords) - (withRecords - before), Size(log) / 4) << what << " in " << threads;
      }
      EXPECT_TRUE(figures.Articles.empty()) << what;
      figures.Articles = reference.Articles;
      testing::ExpectSameAnalysis(figures, reference, std::string(what) + " in " + std::to_string(threads));
    }
  }
}

TEST(LogAnalysis, AnalysesFileEntryAndVolume) {
  testing::TempDir dir;
  const std::string log = Line(kRoomHeader) + Article(1, "97/01/01 00:00");
  testing::WriteBytes(dir / "MES_01.LOG", log, MakeDateTime(2024, 5, 6, 7, 8, 10));
  const LogAnalysis a = AnalyseLog(LocalFileSystem(), dir / "MES_01.LOG");
  EXPECT_EQ(a.FilePath, dir / "MES_01.LOG");
  EXPECT_EQ(a.FileSize, Size(log));
  EXPECT_EQ(a.TimeStamp, MakeDateTime(2024, 5, 6, 7, 8, 10));
  EXPECT_GT(a.ClusterSize, 0);
  EXPECT_EQ(a.ArticleCount, 1);
  EXPECT_THROW(AnalyseLog(LocalFileSystem(), dir / "MES_02.LOG"), Error);
  EXPECT_EQ(ClusterSizeOf(LocalFileSystem(), dir / "none/none"), 32768);
}

}  // namespace
}  // namespace tessik

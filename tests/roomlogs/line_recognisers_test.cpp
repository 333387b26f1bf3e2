#include "roomlogs/line_recognisers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "text/codec.h"

namespace tessik {
namespace {

struct HeaderCase {
  std::string line;
  bool twoDigit, fullYear, patio;
};

TEST(LineRecognisers, RoomAndPatioHeaders) {
  const HeaderCase cases[] = {
      {"- MES(01):abcdef 99/12/31 -", false, false, false},  // 27 bytes
      {"- MES(01):abcdefg 99/12/31 -", true, false, false},  // 28 bytes
      {"- MES(1): General room 99/12/31 -", true, false, false},
      {"- MES(1): General room 1999/12/31 -", false, true, false},
      {"- MES(1): General room 99/12/3a -", false, false, false},
      {"- MES(1): General room 99/1x/31 -", false, false, false},
      {"- MES(1): General room 19x9/12/31 -", false, false, false},
      {"- MES(1): General room 99/12/3" + Sjis("１") + " -", false, false, false},
      {"- MES(1): General room 99/12/31-", false, false, false},
      {"- MES(1): General room 99-12-31 -", false, false, false},
      {"- room):  marker later MES(01 99/12/31 -", true, false, false},  // any order
      {"- MES(01) General room.... 99/12/31 -", false, false, false},    // no "):"
      {"- MEX(01): General room... 99/12/31 -", false, false, false},
      {"-- MES(01): General room.. 99/12/31 -", false, false, false},
      {" - MES(01): General room.. 99/12/31 -", false, false, true},
      {" Patio room 99/12/31 -", false, false, true},
      {" Patio room  99/12/31 -", false, false, false},  // two blanks before the date
      {"Patio room 99/12/31 -", false, false, false},
      {" a 99/12/31 -", false, false, true},  // 13 bytes, the shortest
      {"  99/12/31 -", false, false, false},
      {" " + Sjis("部屋") + " 99/12/31 -", false, false, true},
      {" Patio room 1999/12/31 -", false, false, false},
      {"", false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsRoomHeaderLine(c.line), c.twoDigit) << c.line;
    EXPECT_EQ(IsRoomHeaderLineFullYear(c.line), c.fullYear) << c.line;
    EXPECT_EQ(IsPatioHeaderLine(c.line), c.patio) << c.line;
  }
}

TEST(LineRecognisers, ArticleDateLines) {
  const struct {
    std::string line;
    std::string text;  // empty when rejected
  } cases[] = {
      {"( 5)   97/01/23 12:34", "97/01/23 12:34:00"},
      {"(15)   00/12/31 23:59 and anything after", "00/12/31 23:59:00"},
      {"(1 )   97/01/23 12:34", ""},
      {"(a5)   97/01/23 12:34", ""},
      {"( 5)   97/01/23 12:3", ""},  // 20 bytes
      {"( 5)  97/01/23 12:34 ", ""},
      {"( 5)   97/01/23 12.34", ""},
      {"( 5)   97-01-23 12:34", ""},
      {"( 5)" + Sjis("　") + " 97/01/23 12:34", ""},
      {"( 5)   97/13/45 99:99", "97/13/45 99:99:00"},  // the digits are not judged here
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsArticleDateLine(c.line), !c.text.empty()) << c.line;
    EXPECT_EQ(ArticleDateText(c.line), c.text) << c.line;
  }
}

struct Fields {
  std::string number, userId, handle, title;
  bool operator==(const Fields&) const = default;
};

Fields SplitLong(std::string_view line, bool& accepted) {
  Fields f{"-", "-", "-", "-"};
  accepted = SplitArticleHeaderLine(line, f.number, f.userId, f.handle, f.title);
  return f;
}

Fields SplitShort(std::string_view line, bool& accepted) {
  Fields f{"-", "-", "-", "-"};
  accepted = SplitShortArticleHeaderLine(line, f.number, f.userId, f.handle, f.title);
  return f;
}

TEST(LineRecognisers, ArticleHeaderLines) {
  const Fields untouched{"-", "-", "-", "-"};
  const struct {
    std::string line;
    Fields fields;  // untouched when rejected
  } cases[] = {
      {"00123/00045 ABC12345  Handle           Title text", {"00123", "ABC12345", "Handle", "Title text"}},
      {"00123/00045 ABC12345  Handle           T", {"00123", "ABC12345", "Handle", "T"}},  // 40 bytes
      {"00123/00045 ABC12345  Handle           ", untouched},                              // 39 bytes
      {"00123/00045 ********  Handle           Title", {"00123", "********", "Handle", "Title"}},
      {"00123/00045 *******A  Handle           Title", untouched},
      {"00123/00045 abc12345  Handle           Title", untouched},
      {"00123/00045 AB123456  Handle           Title", untouched},
      {"00123/00045 ABC1234X  Handle           Title", untouched},
      {"00123/00045 ABC12345 Handle            Title", untouched},
      {"0012/300045 ABC12345  Handle           Title", untouched},
      {"00123/0004  ABC12345  Handle           Title", untouched},
      // A handle running into the title column gives its tail to the title.
      {"00123/00045 ABC12345  Handle Longname17 Title", {"00123", "ABC12345", "Handle Longname1", "Longname17 Title"}},
      {"00123/00045 ABC12345  ABCDEFGHIJKLMNOPQ Title",
       {"00123", "ABC12345", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQ Title"}},
      {"00123/00045 ABC12345  " + Sjis("ハンドル") + "\t       " + Sjis("題名"),
       {"00123", "ABC12345", Sjis("ハンドル"), Sjis("題名")}},
  };
  for (const auto& c : cases) {
    bool accepted = false;
    EXPECT_EQ(SplitLong(c.line, accepted), c.fields) << c.line;
    EXPECT_EQ(accepted, c.fields != untouched) << c.line;
    EXPECT_EQ(IsArticleHeaderLine(c.line), accepted) << c.line;
    EXPECT_FALSE(IsShortArticleHeaderLine(c.line)) << c.line;
  }
}

TEST(LineRecognisers, ShortArticleHeaderLines) {
  const Fields untouched{"-", "-", "-", "-"};
  const struct {
    std::string line;
    Fields fields;
  } cases[] = {
      {"123/045   ABC12345  Handle            Title", {"123", "ABC12345", "Handle", "Title"}},
      {"123/045   ********  Handle           Title.", {"123", "********", "Handle", "Title."}},
      {"123/045   ABC12345  Handle Longname17 Title", {"123", "ABC12345", "Handle Longname1", "Title"}},
      {"123/045   ABC12345  ABCDEFGHIJKLMNOPQRTitle",
       {"123", "ABC12345", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQRTitle"}},
      {"123/045   ABC12345  Handle            T", untouched},  // 39 bytes
      {"123/045  ABC12345  Handle            Title", untouched},
      {"123/045   abc12345  Handle            Title", untouched},
      {"12a/045   ABC12345  Handle            Title", untouched},
  };
  for (const auto& c : cases) {
    bool accepted = false;
    EXPECT_EQ(SplitShort(c.line, accepted), c.fields) << c.line;
    EXPECT_EQ(accepted, c.fields != untouched) << c.line;
    EXPECT_FALSE(IsArticleHeaderLine(c.line)) << c.line;
  }
}

// The position tables of the article lines, stated byte by byte.
bool Digits(std::string_view line, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i)
    if (line[i] < '0' || line[i] > '9') return false;
  return true;
}
bool UserId(std::string_view line, size_t from) {
  if (line.substr(from, 8) == "********") return true;
  for (size_t i = from; i < from + 3; ++i)
    if (line[i] < 'A' || line[i] > 'Z') return false;
  return Digits(line, from + 3, 5);
}
bool StatedArticleHeader(std::string_view l) {
  return l.size() >= 40 && Digits(l, 0, 5) && l[5] == '/' && Digits(l, 6, 5) && l[11] == ' ' && UserId(l, 12) &&
         l[20] == ' ' && l[21] == ' ';
}
bool StatedShortArticleHeader(std::string_view l) {
  return l.size() >= 40 && Digits(l, 0, 3) && l[3] == '/' && Digits(l, 4, 3) && l.substr(7, 3) == "   " &&
         UserId(l, 10) && l[18] == ' ' && l[19] == ' ';
}
bool StatedArticleDateLine(std::string_view l) {
  return l.size() >= 21 && l[0] == '(' && (l[1] == ' ' || Digits(l, 1, 1)) && Digits(l, 2, 1) && l[3] == ')' &&
         l.substr(4, 3) == "   " && Digits(l, 7, 2) && l[9] == '/' && Digits(l, 10, 2) && l[12] == '/' &&
         Digits(l, 13, 2) && l[15] == ' ' && Digits(l, 16, 2) && l[18] == ':' && Digits(l, 19, 2);
}

// Lines near every kind, each byte now and then changed to one on an edge of
// the ranges: the recognisers, and the plain and the vector pattern tests
// behind them, agree with the tables.
TEST(LineRecognisers, AgreeWithThePositionTables) {
  static const char kEdges[] = {'0', '9', '/', ':', '(', ')',    'A',    'Z', '@',
                                '[', '*', '+', ' ', '!', '\x80', '\xFF', 'a'};
  const std::string lines[] = {
      "00123/00045 ABC12345  Handle           Title",
      "00123/00045 ********  Handle           Title",
      "123/045   ABC12345  Handle            Title",
      "123/045   ********  Handle            Title",
      "( 5)   97/01/23 12:34",
      "(15)   97/01/23 12:34 and more",
  };
  std::mt19937 random(21);
  for (int round = 0; round < 20000; ++round) {
    std::string line = lines[random() % std::size(lines)];
    for (int changes = static_cast<int>(random() % 3); changes > 0; --changes)
      line[random() % line.size()] = kEdges[random() % sizeof kEdges];
    EXPECT_EQ(IsArticleHeaderLine(line), StatedArticleHeader(line)) << line;
    EXPECT_EQ(IsShortArticleHeaderLine(line), StatedShortArticleHeader(line)) << line;
    EXPECT_EQ(IsArticleDateLine(line), StatedArticleDateLine(line)) << line;
#if defined(__SSE2__)
    for (const line_detail::BytePattern* pattern :
         {&line_detail::kArticleHeader, &line_detail::kAnonymousShortArticleHeader, &line_detail::kArticleDateLine})
      if (line.size() >= pattern->size) {
        EXPECT_EQ(line_detail::LeadsWithVector(line, *pattern), line_detail::LeadsWithPlain(line, *pattern)) << line;
      }
#endif
  }
}

// Every prefix of lines of every kind, each in a heap block of its exact size
// (under the sanitizer build a read past the line fails): no recogniser takes
// a line shorter than its kind allows, each extractor agrees with its
// recogniser, and each whole line is taken for its kind.
TEST(LineRecognisers, AnyBytesAreSafe) {
  using Recogniser = bool (*)(std::string_view);
  const struct {
    std::string line;
    Recogniser kind;
    size_t shortest;
  } cases[] = {
      {"- MES(01): General room 1999/12/31 -", IsRoomHeaderLineFullYear, 28},
      {"- MES(01): General room 99/12/31 -", IsRoomHeaderLine, 28},
      {" Patio 99/12/31 -", IsPatioHeaderLine, 13},
      {"( 5)   97/01/23 12:34", IsArticleDateLine, 21},
      {"00123/00045 ABC12345  ABCDEFGHIJKLMNOPQRSTUVWXYZ", IsArticleHeaderLine, 40},
      {"123/045   ABC12345  ABCDEFGHIJKLMNOPQRSTUVWXYZ", IsShortArticleHeaderLine, 40},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.kind(c.line)) << c.line;
    for (size_t n = 0; n <= c.line.size(); ++n) {
      std::unique_ptr<char[]> copy(new char[n]);
      std::memcpy(copy.get(), c.line.data(), n);
      const std::string_view part(copy.get(), n);
      if (n < c.shortest) {
        EXPECT_FALSE(c.kind(part)) << part;
      }
      for (Recogniser any : {IsRoomHeaderLine, IsRoomHeaderLineFullYear, IsPatioHeaderLine, IsArticleDateLine,
                             IsArticleHeaderLine, IsShortArticleHeaderLine})
        any(part);
      EXPECT_EQ(ArticleDateText(part).empty(), !IsArticleDateLine(part)) << part;
      std::string number, userId, handle, title;
      EXPECT_EQ(SplitArticleHeaderLine(part, number, userId, handle, title), IsArticleHeaderLine(part)) << part;
      EXPECT_EQ(SplitShortArticleHeaderLine(part, number, userId, handle, title), IsShortArticleHeaderLine(part))
          << part;
    }
  }
}

}  // namespace
}  // namespace tessik

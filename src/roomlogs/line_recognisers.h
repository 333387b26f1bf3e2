#pragma once
// What a line of a room log is. Every test works on fixed byte positions of one
// line (without its line end); none of them throws, whatever the bytes. The
// article-scan loop calls the recognisers for many lines, so they reject on
// length and first byte before anything else and live here, inline.
//
// Positions in the comments are 1-based, as the host's log format is described;
// the code indexes from 0.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "text/text_compare.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessik {

namespace line_detail {

// The leading bytes of a line as a pattern, one character a byte: "9" stands
// for a digit, "A" for a capital, any other character for itself. Patterns
// run from 17 to 32 bytes.
struct BytePattern {
  unsigned char lowest[32] = {};
  unsigned char span[32] = {};  // each byte lies in [lowest, lowest + span]
  size_t size;

  constexpr explicit BytePattern(std::string_view text) : size(text.size()) {
    for (size_t i = 0; i < size; ++i) {
      const char c = text[i];
      lowest[i] = static_cast<unsigned char>(c == '9' ? '0' : c);
      span[i] = c == '9' ? 9 : c == 'A' ? 25 : 0;
    }
  }
};

// Byte by byte: the plain statement of the pattern test. The line holds at
// least as many bytes as the pattern.
constexpr bool LeadsWithPlain(std::string_view line, const BytePattern& pattern) {
  for (size_t i = 0; i < pattern.size; ++i)
    if (static_cast<unsigned char>(static_cast<unsigned char>(line[i]) - pattern.lowest[i]) > pattern.span[i])
      return false;
  return true;
}

#if defined(__SSE2__)
// Sixteen bytes at once: a byte less its lowest value, taken unsigned, is at
// most the span. The first sixteen bytes and the last sixteen of the pattern.
inline bool InRanges(const char* bytes, const unsigned char* lowest, const unsigned char* span) {
  const auto load = [](const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); };
  const __m128i offset = _mm_sub_epi8(load(bytes), load(lowest));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(offset, load(span)), offset)) == 0xFFFF;
}

inline bool LeadsWithVector(std::string_view line, const BytePattern& pattern) {
  const size_t last = pattern.size - 16;
  return InRanges(line.data(), pattern.lowest, pattern.span) &&
         InRanges(line.data() + last, pattern.lowest + last, pattern.span + last);
}
#endif

inline bool LeadsWith(std::string_view line, const BytePattern& pattern) {
#if defined(__SSE2__)
  return LeadsWithVector(line, pattern);
#else
  return LeadsWithPlain(line, pattern);
#endif
}

// The leading bytes of the lines the article scan meets most, by position.
inline constexpr BytePattern kArticleHeader{"99999/99999 AAA99999  "};
inline constexpr BytePattern kAnonymousArticleHeader{"99999/99999 ********  "};
inline constexpr BytePattern kShortArticleHeader{"999/999   AAA99999  "};
inline constexpr BytePattern kAnonymousShortArticleHeader{"999/999   ********  "};
inline constexpr BytePattern kArticleDateLine{"( 9)   99/99/99 99:99"};
inline constexpr BytePattern kTwoDigitArticleDateLine{"(99)   99/99/99 99:99"};

// A run of digits from index `from` (0-based), `count` long.
constexpr bool DigitsAt(std::string_view line, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i)
    if (!IsDigit(line[i])) return false;
  return true;
}

inline bool Contains(std::string_view line, std::string_view what) { return line.find(what) != std::string_view::npos; }

// The last eleven bytes: blank, yy/mm/dd, blank, "-".
constexpr bool EndsWithTwoDigitYearDate(std::string_view line) {
  const size_t L = line.size();  // callers guarantee L >= 11
  return line[L - 1] == '-' && line[L - 2] == ' ' && line[L - 5] == '/' && line[L - 8] == '/' && line[L - 11] == ' ' &&
         DigitsAt(line, L - 10, 2) && DigitsAt(line, L - 7, 2) && DigitsAt(line, L - 4, 2);
}

// The last thirteen bytes: blank, yyyy/mm/dd, blank, "-".
constexpr bool EndsWithFourDigitYearDate(std::string_view line) {
  const size_t L = line.size();  // callers guarantee L >= 13
  return line[L - 1] == '-' && line[L - 2] == ' ' && line[L - 5] == '/' && line[L - 8] == '/' && line[L - 13] == ' ' &&
         DigitsAt(line, L - 12, 4) && DigitsAt(line, L - 7, 2) && DigitsAt(line, L - 4, 2);
}

// "- " at the start and the room marker "MES(" and "):" anywhere.
inline bool HasRoomHeaderFrame(std::string_view line) {
  return line.size() >= 28 && line[0] == '-' && line[1] == ' ' && Contains(line, "MES(") && Contains(line, "):");
}

}  // namespace line_detail

// "- ...MES(nn): room name  yy/mm/dd -": a room header with a two-digit year.
inline bool IsRoomHeaderLine(std::string_view line) {
  return line_detail::HasRoomHeaderFrame(line) && line_detail::EndsWithTwoDigitYearDate(line);
}

// The same heading with a four-digit year.
inline bool IsRoomHeaderLineFullYear(std::string_view line) {
  return line_detail::HasRoomHeaderFrame(line) && line_detail::EndsWithFourDigitYearDate(line);
}

// " name yy/mm/dd -": the heading of a PATIO room, a single blank before the date.
inline bool IsPatioHeaderLine(std::string_view line) {
  const size_t L = line.size();
  return L >= 12 && line[0] == ' ' && line_detail::EndsWithTwoDigitYearDate(line) && line[L - 12] != ' ';
}

// "( 5)   97/01/23 12:34...": the second line of an article.
inline bool IsArticleDateLine(std::string_view line) {
  using namespace line_detail;
  return line.size() >= 21 && (LeadsWith(line, kArticleDateLine) || LeadsWith(line, kTwoDigitArticleDateLine));
}

// "nnnnn/nnnnn ABC12345  handle           title": the first line of an article.
// The user ID is three capitals and five digits, or "********".
inline bool IsArticleHeaderLine(std::string_view line) {
  using namespace line_detail;
  return line.size() >= 40 && (LeadsWith(line, kArticleHeader) || LeadsWith(line, kAnonymousArticleHeader));
}

// "nnn/nnn   ABC12345  handle          title": the same with three-digit numbers.
inline bool IsShortArticleHeaderLine(std::string_view line) {
  using namespace line_detail;
  return line.size() >= 40 && (LeadsWith(line, kShortArticleHeader) || LeadsWith(line, kAnonymousShortArticleHeader));
}

// "yy/mm/dd hh:nn:00" of an article date line; empty for any other line.
std::string ArticleDateText(std::string_view line);

// The fields of an article header line. False, and the outputs untouched, when
// the line is not one.
bool SplitArticleHeaderLine(std::string_view line, std::string& number, std::string& userId, std::string& handle,
                            std::string& title);
bool SplitShortArticleHeaderLine(std::string_view line, std::string& number, std::string& userId, std::string& handle,
                                 std::string& title);

}  // namespace tessik

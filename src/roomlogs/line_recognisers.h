#pragma once
// What a line of a room log is. Every test works on fixed byte positions of one
// line (without its line end); none of them throws, whatever the bytes. The
// article-scan loop calls the recognisers for many lines, so they reject on
// length and first byte before anything else and live here, inline.
//
// Positions in the comments are 1-based, as the host's log format is described;
// the code indexes from 0.

#include <cstring>
#include <string>
#include <string_view>

#include "text/text_compare.h"

namespace tessik {

namespace line_detail {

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

// "********" or three capitals and five digits, from index `from`.
constexpr bool IsUserIdAt(std::string_view line, size_t from) {
  if (line.substr(from, 8) == "********") return true;
  return IsCapital(line[from]) && IsCapital(line[from + 1]) && IsCapital(line[from + 2]) && DigitsAt(line, from + 3, 5);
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
  using line_detail::DigitsAt;
  return line.size() >= 21 && line[0] == '(' && (line[1] == ' ' || IsDigit(line[1])) && IsDigit(line[2]) &&
         line[3] == ')' && line[4] == ' ' && line[5] == ' ' && line[6] == ' ' && DigitsAt(line, 7, 2) &&
         line[9] == '/' && DigitsAt(line, 10, 2) && line[12] == '/' && DigitsAt(line, 13, 2) && line[15] == ' ' &&
         DigitsAt(line, 16, 2) && line[18] == ':' && DigitsAt(line, 19, 2);
}

// "nnnnn/nnnnn ABC12345  handle           title": the first line of an article.
inline bool IsArticleHeaderLine(std::string_view line) {
  using line_detail::DigitsAt;
  return line.size() >= 40 && IsDigit(line[0]) && DigitsAt(line, 1, 4) && line[5] == '/' && DigitsAt(line, 6, 5) &&
         line[11] == ' ' && line[20] == ' ' && line[21] == ' ' && line_detail::IsUserIdAt(line, 12);
}

// "nnn/nnn   ABC12345  handle          title": the same with three-digit numbers.
inline bool IsShortArticleHeaderLine(std::string_view line) {
  using line_detail::DigitsAt;
  return line.size() >= 40 && IsDigit(line[0]) && DigitsAt(line, 1, 2) && line[3] == '/' && DigitsAt(line, 4, 3) &&
         line[7] == ' ' && line[8] == ' ' && line[9] == ' ' && line[18] == ' ' && line[19] == ' ' &&
         line_detail::IsUserIdAt(line, 10);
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

// The line recognisers and extractors of a room log on one line of any bytes,
// held in a heap block of its exact size, so that a read past the line is an
// error: what each recogniser says agrees with its extractor, and what the
// extractors give lies inside the line in the form its kind fixes.

#include <string>

#include "fuzz_support.h"
#include "reports/room_lookups.h"
#include "roomlogs/line_recognisers.h"
#include "roomlogs/room_header.h"
#include "text/text_compare.h"

namespace tessik::fuzz {
namespace {

bool AllDigits(std::string_view text) {
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

bool IsInside(std::string_view part, std::string_view line) {
  return part.empty() || line.find(part) != std::string_view::npos;
}

// "yy/mm/dd" with digits where the digits go.
bool IsYyMmDd(std::string_view text) {
  return text.size() == 8 && AllDigits(text.substr(0, 2)) && text[2] == '/' && AllDigits(text.substr(3, 2)) &&
         text[5] == '/' && AllDigits(text.substr(6, 2));
}

void CheckHeaderFields(bool accepted, bool split, size_t digits, const std::string& number, const std::string& userId,
                       const std::string& handle, const std::string& title, std::string_view line) {
  Check(split == accepted, "an article header is split exactly when it is recognised");
  if (!split) {
    Check(number == "untouched" && userId == "untouched" && handle == "untouched" && title == "untouched",
          "a line that is no header leaves the fields untouched");
    return;
  }
  Check(number.size() == digits && AllDigits(number), "the article number is all digits");
  Check(userId.size() == 8 && line.find(userId) != std::string_view::npos, "the user ID is eight bytes of the line");
  Check(handle.size() <= 16 && IsInside(handle, line), "the handle is at most sixteen bytes of the line");
  Check(line.ends_with(title), "the title is the end of the line");
}

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const ExactCopy copy(AsText(data, size));
  const std::string_view line = copy.view();

  const bool roomHeader = IsRoomHeaderLine(line);
  const bool fullYearHeader = IsRoomHeaderLineFullYear(line);
  const bool patioHeader = IsPatioHeaderLine(line);
  const bool dateLine = IsArticleDateLine(line);
  const bool articleHeader = IsArticleHeaderLine(line);
  const bool shortArticleHeader = IsShortArticleHeaderLine(line);
  Check(!(roomHeader && fullYearHeader), "a room header has one year form");
  Check(!(articleHeader && shortArticleHeader), "an article header has one form");
  Check(!(dateLine && (articleHeader || shortArticleHeader)), "a date line is no article header");
  Check(!roomHeader || line.size() >= 28, "a room header has at least 28 bytes");
  Check(!patioHeader || line.size() >= 12, "a PATIO header has at least 12 bytes");
  Check(!dateLine || line.size() >= 21, "a date line has at least 21 bytes");
  Check(!(articleHeader || shortArticleHeader) || line.size() >= 40, "an article header has at least 40 bytes");

  const std::string dateText = ArticleDateText(line);
  Check(dateText.empty() != dateLine, "a date line has a date text and no other line has one");
  if (dateLine)
    Check(dateText.size() == 17 && IsYyMmDd(dateText.substr(0, 8)) && dateText.ends_with(":00"),
          "the date text reads yy/mm/dd hh:nn:00");

  std::string number = "untouched", userId = "untouched", handle = "untouched", title = "untouched";
  bool split = SplitArticleHeaderLine(line, number, userId, handle, title);
  CheckHeaderFields(articleHeader, split, 5, number, userId, handle, title, line);
  number = userId = handle = title = "untouched";
  split = SplitShortArticleHeaderLine(line, number, userId, handle, title);
  CheckHeaderFields(shortArticleHeader, split, 3, number, userId, handle, title, line);

  // What the room list and the reports take from a header line.
  const std::string name = RoomNameFromHeader(line);
  Check(IsInside(name, line), "the room name is part of the header line");
  const std::string date = CompactionDateOf(line);
  Check(date.empty() == (line.size() < 10), "a line of ten bytes or more has a compaction date field");
  if (roomHeader || fullYearHeader || patioHeader) Check(IsYyMmDd(date), "a header's compaction date is yy/mm/dd");
  Check(CompactionColumn(line).size() == (line.empty() ? 8 : date.size()), "the compaction column has its width");
  const std::string column = ReportRoomColumn("MES_01.LOG", "", line);
  Check(column.size() >= 12 + 1 + 40 + 1, "the room column has at least its width");
  return 0;
}

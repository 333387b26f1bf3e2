#include "roomlogs/line_recognisers.h"

namespace tessik {
namespace {

// The layout of the two article header forms, as 0-based indexes.
struct HeaderLayout {
  size_t numberDigits;
  size_t userIdAt;
  size_t handleAt;
  size_t titleBlankAt;  // a blank here: the title starts right after it
};

constexpr HeaderLayout kArticleHeader{5, 12, 22, 38};
constexpr HeaderLayout kShortArticleHeader{3, 10, 20, 37};
constexpr size_t kHandleLength = 16;

// Where the title starts. A handle that runs into the title column hands its
// tail to the title: the title then starts after the last blank of the handle
// column, and the recogniser guarantees a blank just before that column.
size_t TitleStart(std::string_view line, const HeaderLayout& layout) {
  if (line[layout.titleBlankAt] == ' ') return layout.titleBlankAt + 1;
  size_t i = layout.titleBlankAt - 1;
  while (line[i] != ' ') --i;
  return i + 1;
}

void Split(std::string_view line, const HeaderLayout& layout, std::string& number, std::string& userId,
           std::string& handle, std::string& title) {
  number.assign(line.substr(0, layout.numberDigits));
  userId.assign(line.substr(layout.userIdAt, 8));
  handle.assign(TrimRightControls(line.substr(layout.handleAt, kHandleLength)));
  title.assign(line.substr(TitleStart(line, layout)));
}

}  // namespace

std::string ArticleDateText(std::string_view line) {
  if (!IsArticleDateLine(line)) return {};
  std::string text;
  text.reserve(17);
  text.append(line.substr(7, 8));
  text += ' ';
  text.append(line.substr(16, 5));
  text += ":00";
  return text;
}

bool SplitArticleHeaderLine(std::string_view line, std::string& number, std::string& userId, std::string& handle,
                            std::string& title) {
  if (!IsArticleHeaderLine(line)) return false;
  Split(line, kArticleHeader, number, userId, handle, title);
  return true;
}

bool SplitShortArticleHeaderLine(std::string_view line, std::string& number, std::string& userId, std::string& handle,
                                 std::string& title) {
  if (!IsShortArticleHeaderLine(line)) return false;
  Split(line, kShortArticleHeader, number, userId, handle, title);
  return true;
}

}  // namespace tessik

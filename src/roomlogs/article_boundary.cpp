#include "roomlogs/article_boundary.h"

#include "roomlogs/line_recognisers.h"
#include "roomlogs/log_line_kernels.h"

namespace tessik {

using log_lines_detail::kCr;
using log_lines_detail::kEndOfFileByte;
using log_lines_detail::kLf;

namespace {

bool EndsEveryArticle(std::string_view line) {
  return line.find(" \b") != std::string_view::npos && !IsArticleHeaderLine(line) && !IsShortArticleHeaderLine(line) &&
         !IsArticleDateLine(line);
}

}  // namespace

size_t FindArticleBoundary(std::string_view bytes) {
  const size_t endOfFile = bytes.find(kEndOfFileByte);
  const std::string_view usable = bytes.substr(0, endOfFile);
  size_t cr = usable.find(kCr);
  while (cr != std::string_view::npos && cr + 1 < usable.size()) {
    const size_t start = cr + 1 + (usable[cr + 1] == kLf);
    cr = usable.find(kCr, start);
    if (cr == std::string_view::npos || cr + 1 >= usable.size()) break;
    if (EndsEveryArticle(usable.substr(start, cr - start))) return cr + 1 + (usable[cr + 1] == kLf);
  }
  return std::string_view::npos;
}

}  // namespace tessik

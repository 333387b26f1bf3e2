#include "text/text_lines.h"

#include <cstring>

namespace tessik {

std::vector<std::string> SplitTextLines(std::string_view content) {
  // An empty view may have no bytes at all to point to.
  if (content.empty()) return {};
  if (const void* zero = std::memchr(content.data(), '\0', content.size()))
    content = content.substr(0, static_cast<const char*>(zero) - content.data());
  return SplitEveryLine(content);
}

std::vector<std::string> SplitEveryLine(std::string_view content) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < content.size(); ++i) {
    char c = content[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(content.substr(start, i - start));
    if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < content.size()) lines.emplace_back(content.substr(start));
  return lines;
}

}  // namespace tessik

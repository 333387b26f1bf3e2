#include "support/log_lines_rule.h"

namespace tessik::testing {

std::vector<std::string> LinesByTheRule(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  size_t end = bytes.find('\x1A');
  if (end == std::string::npos) end = bytes.size();
  for (size_t i = 0; i < end; ++i) {
    if (bytes[i] != '\r') {
      line += bytes[i];
      continue;
    }
    lines.push_back(line);
    line.clear();
    if (i + 1 < end && bytes[i + 1] == '\n') ++i;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace tessik::testing

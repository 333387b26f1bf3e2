#pragma once
// Reading a room log as the host writes it: a line ends at a CR, and an LF
// right after the CR is eaten with it (an LF anywhere else is an ordinary
// byte); the first 0x1A byte ends the file. A last line without its CR still
// counts. One reused buffer, line ends found with memchr, no copy of a line
// unless it straddles a refill.

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/read_only_file.h"

namespace tessik {

inline constexpr size_t kLogReadBufferSize = size_t{1} << 20;

// Calls onLine(std::string_view line) for every line until it returns false
// or the file ends. Throws Error when the file cannot be opened or read.
template <typename OnLine>
void ForEachLogLine(const std::string& path, OnLine&& onLine, size_t bufferSize = kLogReadBufferSize) {
  ReadOnlyFile file(path);
  std::unique_ptr<char[]> buffer(new char[bufferSize]);
  std::string carry;       // the start of a line that straddles a refill
  bool eatLf = false;      // the previous block ended with a CR
  bool ended = false;      // 0x1A seen
  while (!ended) {
    size_t filled = file.Read(buffer.get(), bufferSize);
    if (filled == 0) break;
    const char* data = buffer.get();
    if (const void* eof = std::memchr(data, 0x1A, filled)) {
      filled = static_cast<const char*>(eof) - data;
      ended = true;
    }
    const char* p = data;
    const char* end = data + filled;
    if (eatLf && p < end) {
      if (*p == '\n') ++p;
      eatLf = false;
    }
    while (p < end) {
      const char* cr = static_cast<const char*>(std::memchr(p, '\r', end - p));
      if (!cr) {
        carry.append(p, end - p);
        break;
      }
      bool keepGoing;
      if (carry.empty()) {
        keepGoing = onLine(std::string_view(p, cr - p));
      } else {
        carry.append(p, cr - p);
        keepGoing = onLine(std::string_view(carry));
        carry.clear();
      }
      if (!keepGoing) return;
      p = cr + 1;
      if (p == end) eatLf = true;
      else if (*p == '\n') ++p;
    }
  }
  if (!carry.empty()) onLine(std::string_view(carry));
}

}  // namespace tessik

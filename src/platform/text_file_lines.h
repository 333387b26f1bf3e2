#pragma once
// The host's small text files (FLIST.DAT, MES.LOG, ARLIST.DAT) read line by
// line, as SplitTextLines cuts them: CR LF, LF or CR ends a line, and a zero
// byte ends the text. Only one line is held at a time, in a buffer that grows
// up to a bound (1 MiB): of a longer line its first 1 MiB are handed out and
// the rest is read past. So a file of any size is read in bounded memory.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/read_only_file.h"

namespace tessik {

inline constexpr size_t kLongestTextLine = size_t{1} << 20;

class TextFileLines {
 public:
  // Throws Error when the file cannot be opened. readSize: bytes asked of
  // each read (tests make it small).
  explicit TextFileLines(const std::string& path, size_t longestLine = kLongestTextLine, size_t readSize = 1 << 16);

  // The next line, valid until the next call; false at the end of the text.
  // Throws Error when the file cannot be read.
  bool Next(std::string_view& line);

  // Bytes the buffer holds now: never more than the bound and one read.
  size_t BufferCapacity() const { return capacity_; }

 private:
  bool Refill();

  ReadOnlyFile file_;
  size_t longestLine_;
  size_t readSize_;
  std::unique_ptr<char[]> data_;
  size_t capacity_ = 0;
  size_t size_ = 0;       // bytes in the buffer
  size_t pos_ = 0;        // where the next line starts
  bool eatLf_ = false;    // a CR ended the last line: an LF first in what follows goes with it
  bool cutting_ = false;  // the line handed out last was cut: read past its rest
  bool atEnd_ = false;    // read() has nothing more
  bool ended_ = false;    // a zero byte, or the end of the file, was reached
};

// Calls onLine(std::string_view line) for every line until it returns false
// or the text ends. Throws Error when the file cannot be opened or read.
template <typename OnLine>
void ForEachTextFileLine(const std::string& path, OnLine&& onLine) {
  TextFileLines lines(path);
  std::string_view line;
  while (lines.Next(line))
    if (!onLine(line)) return;
}

}  // namespace tessik

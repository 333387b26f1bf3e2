#pragma once
// Reading a room log as the host writes it: a line ends at a CR, and an LF
// right after the CR is eaten with it (an LF anywhere else is an ordinary
// byte); the first 0x1A byte ends the file. A last line without its CR still
// counts.
//
// One reused buffer is filled by read() a megabyte at a time; lines are views
// into it, and only a line that straddles a refill is moved (to the front of
// the buffer). Line ends are found with vector code over the bytes. Most lines
// of a log are article body lines whose text nobody looks at: the reader can
// pass over them up to the next line holding the host's end-of-article mark
// (a blank followed by a backspace), counting them and their bytes without
// cutting them one by one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/read_only_file.h"

namespace tessik {

inline constexpr size_t kLogReadBufferSize = size_t{1} << 20;

// The vector passes behind the reader, one set per instruction set.
namespace log_lines_detail {

enum class LineScanKernel { Portable, Sse2, Avx2, Avx512 };

bool KernelAvailable(LineScanKernel kernel);

// The offset of the first CR or 0x1A in data[from, to), or `to`.
size_t FindLineEnd(LineScanKernel kernel, const char* data, size_t from, size_t to);

// What lies in data[from, to) before its first event: an end mark (a
// backspace right after a blank; the byte before `from` does not count) or a
// 0x1A. data[to] must be readable: it tells whether a CR at to - 1 has an LF.
struct PassFindings {
  enum Event { kNone, kMark, kEndOfFile };
  Event event = kNone;
  size_t stop = 0;           // where the event lies, or `to`
  int64_t crs = 0;           // CRs before stop
  int64_t crLfs = 0;         // of those, the ones followed by an LF
  size_t lastCr = SIZE_MAX;  // offset of the last of them; SIZE_MAX for none
  // For a mark: the first CR or 0x1A after it, where the pass happened to see
  // one (SIZE_MAX where it did not).
  size_t lineEnd = SIZE_MAX;
};

PassFindings PassToMark(LineScanKernel kernel, const char* data, size_t from, size_t to);

LineScanKernel BestKernel();

}  // namespace log_lines_detail

class LogLineReader {
 public:
  // Throws Error when the file cannot be opened. Once `stop` is requested, the
  // next refill of the buffer throws Cancelled.
  explicit LogLineReader(const std::string& path, size_t bufferSize = kLogReadBufferSize, std::stop_token stop = {});

  // The next line, valid until the next call; false at the end of the file.
  // Throws Error when the file cannot be read.
  bool NextLine(std::string_view& line) {
    // Mostly the line and its line end lie whole in the buffer.
    if (!ended_) {
      const char* data = data_.get();
      const size_t end = findLineEnd_(data, pos_, size_);
      if (end + 1 < size_ && data[end] == '\r') {
        line = std::string_view(data + pos_, end - pos_);
        pos_ = end + 1 + (data[end + 1] == '\n');
        return true;
      }
    }
    return NextLineAtBufferEnd(line);
  }

  // Lines passed over: how many, and their lengths (without line ends) summed.
  struct Passed {
    int64_t lines = 0;
    int64_t length = 0;
  };

  // Passes over lines up to the next one that holds a blank directly followed
  // by a backspace, adds them to `passed`, and returns that line as NextLine
  // would. False at the end of the file: every line left was passed over.
  bool NextMarkedLine(std::string_view& line, Passed& passed);

 private:
  bool NextLineAtBufferEnd(std::string_view& line);
  bool Refill();

  // The vector passes this processor runs best.
  size_t (*findLineEnd_)(const char* data, size_t from, size_t to);
  log_lines_detail::PassFindings (*passToMark_)(const char* data, size_t from, size_t to);

  ReadOnlyFile file_;
  std::stop_token stop_;
  std::unique_ptr<char[]> data_;
  size_t capacity_;
  size_t size_ = 0;     // bytes in the buffer
  size_t pos_ = 0;      // where the next line starts
  bool eatLf_ = false;  // the buffer ended with a CR: an LF first in the next one is eaten
  bool atEof_ = false;  // read() has nothing more
  bool ended_ = false;  // the last line has been handed out (or a 0x1A reached)
};

// Calls onLine(std::string_view line) for every line until it returns false
// or the file ends. Throws Error when the file cannot be opened or read, and
// Cancelled once `stop` is requested.
template <typename OnLine>
void ForEachLogLine(const std::string& path, OnLine&& onLine, size_t bufferSize = kLogReadBufferSize,
                    std::stop_token stop = {}) {
  LogLineReader reader(path, bufferSize, std::move(stop));
  std::string_view line;
  while (reader.NextLine(line))
    if (!onLine(line)) return;
}

}  // namespace tessik

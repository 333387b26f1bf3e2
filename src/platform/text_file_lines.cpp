#include "platform/text_file_lines.h"

#include <algorithm>
#include <cstring>

namespace tessik {
namespace {

// The first CR, LF or zero byte of data[from, to), or `to`.
size_t FindLineEnd(const char* data, size_t from, size_t to) {
  for (size_t at = from; at < to; ++at) {
    const char c = data[at];
    if (c == '\r' || c == '\n' || c == '\0') return at;
  }
  return to;
}

}  // namespace

TextFileLines::TextFileLines(const std::string& path, size_t longestLine, size_t readSize)
    : file_(path), longestLine_(std::max<size_t>(longestLine, 1)), readSize_(std::max<size_t>(readSize, 1)) {}

// Moves what is left of the line to the front and reads after it; the buffer
// grows to hold the line so far and one more read. False at the end of the file.
bool TextFileLines::Refill() {
  const size_t kept = size_ - pos_;
  if (kept + readSize_ > capacity_) {
    const size_t capacity = std::max(kept + readSize_, std::min(2 * capacity_, longestLine_ + readSize_));
    std::unique_ptr<char[]> larger(new char[capacity]);
    if (kept > 0) std::memcpy(larger.get(), data_.get() + pos_, kept);
    data_ = std::move(larger);
    capacity_ = capacity;
  } else if (kept > 0 && pos_ > 0) {
    std::memmove(data_.get(), data_.get() + pos_, kept);
  }
  pos_ = 0;
  size_ = kept;
  const size_t fresh = file_.Read(data_.get() + kept, capacity_ - kept);
  size_ += fresh;
  atEnd_ = fresh == 0;
  return fresh > 0;
}

bool TextFileLines::Next(std::string_view& line) {
  size_t scanned = 0;  // bytes from pos_ on that hold no line end
  while (!ended_) {
    if (eatLf_) {
      if (pos_ == size_ && (atEnd_ || !Refill())) {
        ended_ = true;
        break;
      }
      eatLf_ = false;
      if (data_[pos_] == '\n') ++pos_;
    }
    const char* data = data_.get();
    const size_t end = FindLineEnd(data, pos_ + scanned, size_);
    if (end < size_) {
      const std::string_view found(data + pos_, std::min(end - pos_, longestLine_));
      const bool cut = cutting_;
      cutting_ = false;
      pos_ = end + 1;
      if (data[end] == '\0') {
        ended_ = true;
        if (cut || found.empty()) return false;
      } else {
        eatLf_ = data[end] == '\r';
        if (cut) {  // the rest of a line already handed out
          scanned = 0;
          continue;
        }
      }
      line = found;
      return true;
    }
    if (!cutting_ && size_ - pos_ >= longestLine_) {
      // Too long a line: its first bytes now, and its rest read past.
      line = std::string_view(data + pos_, longestLine_);
      cutting_ = true;
      pos_ += longestLine_;
      return true;
    }
    if (cutting_) pos_ = size_;
    scanned = size_ - pos_;
    if (atEnd_ || !Refill()) {
      ended_ = true;
      if (cutting_ || size_ == pos_) return false;
      line = std::string_view(data_.get() + pos_, size_ - pos_);
      pos_ = size_;
      return true;
    }
  }
  return false;
}

}  // namespace tessik

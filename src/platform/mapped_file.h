#pragma once
// A stretch of a file seen in place through a private mapping, so that a
// large log is read without copying it out of the system's cache. Nothing
// written to the mapping reaches the file.
//
// The host may shorten a file while it is mapped. The pages past its new end
// then read as zeros instead of stopping the process with SIGBUS, and the
// stretch counts as shortened: its reader must not trust what it read.
// A Windows build is to copy instead (Map giving null): there a mapping
// keeps the host from shortening its file at all.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tessik {

class MappedStretch {
 public:
  // Bytes readable and writable after the end of the stretch (zeros where
  // the file ends), and the byte before its first one.
  static constexpr size_t kSlackAfter = 4096;

  // The bytes [offset, offset + length) of the open file `fd`, or null when
  // they cannot be mapped (the caller reads them instead).
  static std::unique_ptr<MappedStretch> Map(int fd, int64_t offset, size_t length);

  ~MappedStretch();
  MappedStretch(const MappedStretch&) = delete;
  MappedStretch& operator=(const MappedStretch&) = delete;

  char* data() const { return data_; }
  // About to read [begin, end) of the stretch, and nothing before `begin`
  // again: the pages up to a little after `end` are mapped in one go rather
  // than one fault at a time, and those well before `begin` let go, so that
  // the process holds a few MiB of the file whatever its size.
  void WillRead(size_t begin, size_t end) {
    if (end > prepared_ && prepared_ < size_) Prepare(end);
    if (begin > released_ + kReleasedAtOnce) Release(begin);
  }
  size_t size() const { return size_; }
  // True once a page of the stretch was found gone from the file.
  bool Shortened() const;

 private:
  MappedStretch(void* region, size_t regionSize, char* data, size_t size, int slot);
  void Prepare(size_t end);
  void Release(size_t before);
  static constexpr size_t kReleasedAtOnce = size_t{8} << 20;

  void* region_;  // the whole reservation: a page before, the file's pages, the slack
  size_t regionSize_;
  char* data_;
  size_t size_;
  int slot_;             // where the bus-error handler finds the stretch
  size_t prepared_ = 0;  // the pages up to here are mapped
  size_t released_ = 0;  // the pages before here are let go
};

}  // namespace tessik

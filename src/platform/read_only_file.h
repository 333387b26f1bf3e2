#pragma once
// Host files are only ever opened for reading. Failures throw Error with the
// system's text and the path.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessik {

class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path);  // throws Error
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Up to `count` bytes into buffer; 0 at the end of the file. Throws Error.
  size_t Read(char* buffer, size_t count);
  // Up to `count` bytes from `offset`; fewer at the end of the file.
  std::string ReadAt(int64_t offset, size_t count);
  // The next Read starts at `offset`. Throws Error.
  void Seek(int64_t offset);
  // The size the file had when it was opened.
  int64_t size() const { return size_; }
  const std::string& path() const { return path_; }

 private:
  int fd_;
  int64_t size_ = 0;
  std::string path_;
};

std::string ReadWholeFile(const std::string& path);
// CR LF, LF or CR ends a line; a zero byte ends the text.
std::vector<std::string> ReadTextLines(const std::string& path);

}  // namespace tessik

#include "platform/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"
#include "text/text_lines.h"

namespace tessik {

ReadOnlyFile::ReadOnlyFile(const std::string& path) : fd_(-1), path_(path) {
  // Opened without blocking, so a pipe or device under a host file's name
  // is refused instead of waiting for a writer.
  do {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) ThrowFileError(errno, path);
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    ThrowFileError(S_ISDIR(st.st_mode) ? EISDIR : EINVAL, path);
  }
  size_ = st.st_size;
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
#ifdef POSIX_FADV_SEQUENTIAL
  posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
}

ReadOnlyFile::~ReadOnlyFile() {
  if (fd_ >= 0) ::close(fd_);
}

size_t ReadOnlyFile::Read(char* buffer, size_t count) {
  for (;;) {
    ssize_t n = ::read(fd_, buffer, count);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) ThrowFileError(errno, path_);
  }
}

void ReadOnlyFile::Seek(int64_t offset) {
  if (::lseek(fd_, offset, SEEK_SET) < 0) ThrowFileError(errno, path_);
}

std::string ReadOnlyFile::ReadAt(int64_t offset, size_t count) {
  std::string bytes(count, '\0');
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::pread(fd_, bytes.data() + done, count - done, offset + static_cast<int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowFileError(errno, path_);
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

std::string ReadWholeFile(const std::string& path) {
  ReadOnlyFile file(path);
  std::string content;
  char buffer[65536];
  while (size_t n = file.Read(buffer, sizeof buffer)) content.append(buffer, n);
  return content;
}

std::vector<std::string> ReadTextLines(const std::string& path) { return SplitTextLines(ReadWholeFile(path)); }

}  // namespace tessik

#include "platform/read_only_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/errors.h"
#include "text/text_lines.h"

namespace tessik {
namespace {

int64_t Nanoseconds(const struct timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

FileIdentity IdentityOf(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), st.st_size, Nanoseconds(st.st_mtim),
          Nanoseconds(st.st_ctim)};
}

int Descriptor(intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

ReadOnlyFile::ReadOnlyFile(const std::string& path) : handle_(-1), path_(path) {
  // Opened without blocking, so a pipe or device under a host file's name
  // is refused instead of waiting for a writer.
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) ThrowFileError(errno, path);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    ThrowFileError(S_ISDIR(st.st_mode) ? EISDIR : EINVAL, path);
  }
  handle_ = fd;
  identity_ = IdentityOf(st);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
#ifdef POSIX_FADV_SEQUENTIAL
  posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
}

ReadOnlyFile::~ReadOnlyFile() {
  if (handle_ >= 0) ::close(Descriptor(handle_));
}

size_t ReadOnlyFile::Read(char* buffer, size_t count) {
  for (;;) {
    ssize_t n = ::read(Descriptor(handle_), buffer, count);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) ThrowFileError(errno, path_);
  }
}

size_t ReadOnlyFile::ReadAt(int64_t offset, char* buffer, size_t count) const {
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::pread(Descriptor(handle_), buffer + done, count - done, offset + static_cast<int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowFileError(errno, path_);
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

std::string ReadOnlyFile::ReadAt(int64_t offset, size_t count) const {
  std::string bytes(count, '\0');
  bytes.resize(ReadAt(offset, bytes.data(), count));
  return bytes;
}

bool ReadOnlyFile::Unchanged() const {
  struct stat open {
  }, atPath{};
  return ::fstat(Descriptor(handle_), &open) == 0 && IdentityOf(open) == identity_ &&
         ::stat(path_.c_str(), &atPath) == 0 && IdentityOf(atPath) == identity_;
}

std::string ReadWholeFile(const std::string& path) {
  ReadOnlyFile file(path);
  std::string content;
  char buffer[65536];
  while (size_t n = file.Read(buffer, sizeof buffer)) content.append(buffer, n);
  return content;
}

std::vector<std::string> ReadTextLines(const std::string& path) { return SplitTextLines(ReadWholeFile(path)); }

size_t MostFilesOpenAtOnce() {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
  return static_cast<size_t>(limit.rlim_cur);
}

}  // namespace tessik

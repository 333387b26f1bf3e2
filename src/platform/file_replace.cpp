#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/errors.h"

namespace tessik {
namespace {

constexpr int kMostLinksFollowed = 40;

// A file descriptor closed when it goes out of scope.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }
  // 0, or the errno of a failed close.
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// 0, or the errno of the failed write.
int WriteAll(int fd, std::string_view bytes, off_t offset = -1) {
  while (!bytes.empty()) {
    const ssize_t n =
        offset < 0 ? ::write(fd, bytes.data(), bytes.size()) : ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<size_t>(n));
    if (offset >= 0) offset += n;
  }
  return 0;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates a file of a name no other file has, in the folder of `target`:
// ".<name>.<six random letters>"; its path and descriptor, or the errno.
int CreateBeside(const std::string& target, mode_t mode, std::string& temporary) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static thread_local std::mt19937_64 random(std::random_device{}());
  const std::string stem = FolderOf(target) + "/." + NameOf(target) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = stem;
    for (int i = 0; i < 6; ++i) temporary += kLetters[random() % (sizeof kLetters - 1)];
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -errno;
  }
  return -EEXIST;
}

// A device or a pipe: written as it is.
void WriteDirectly(const std::string& path, std::string_view bytes) {
  OpenFile file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (file.fd() < 0) ThrowFileError(errno, path);
  if (int err = WriteAll(file.fd(), bytes)) ThrowFileError(err, path);
  if (int err = file.Close()) ThrowFileError(err, path);
}

// The new bytes in a temporary file beside `target`, flushed, then renamed
// over it. `old` describes the file replaced, when there is one.
void WriteBesideAndRename(const std::string& path, const std::string& target, std::string_view bytes,
                          const struct stat* old) {
  std::string temporary;
  // A new file gets the mode a newly created one gets (0666 less the umask).
  const int fd = CreateBeside(target, old ? (old->st_mode & 07777) : 0666, temporary);
  if (fd < 0) ThrowFileError(-fd, path);
  OpenFile file(fd);
  int err = WriteAll(fd, bytes);
  if (err == 0 && old) {
    // The owner is kept where the system lets this process keep it; the
    // mode after that, as the umask may have taken bits the old file had.
    [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
    if (::fchmod(fd, old->st_mode & 07777) != 0) err = errno;
  }
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (const int closed = file.Close(); err == 0) err = closed;
  if (err == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temporary.c_str());
    ThrowFileError(err, path);
  }
  // The rename itself reaches the disk with the folder.
  OpenFile folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.fd() >= 0) ::fsync(folder.fd());
}

// The file under its own name, for the sake of its other names: room for the
// new bytes is reserved first, and when writing fails the old bytes are
// written back.
void WriteInPlace(const std::string& path, const std::string& target, std::string_view bytes) {
  OpenFile file(::open(target.c_str(), O_RDWR | O_CLOEXEC));
  if (file.fd() < 0) ThrowFileError(errno, path);
  const int fd = file.fd();
  std::string old;
  char chunk[65536];
  for (ssize_t n; (n = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(old.size()))) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowFileError(errno, path);
    old.append(chunk, static_cast<size_t>(n));
  }
  if (!bytes.empty() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
      (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
    ThrowFileError(errno, path);
  int err = WriteAll(fd, bytes, 0);
  if (err == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) err = errno;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (err != 0) {
    if (WriteAll(fd, old, 0) == 0 && ::ftruncate(fd, static_cast<off_t>(old.size())) == 0) ::fsync(fd);
    ThrowFileError(err, path);
  }
  if (int closed = file.Close()) ThrowFileError(closed, path);
}

}  // namespace

std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<size_t>(n) >= target.size()) return current;
    target.resize(static_cast<size_t>(n));
    current = target.starts_with('/') ? target : FolderOf(current) + "/" + target;
  }
  return current;
}

bool CheckReplaceable(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) ThrowFileError(EISDIR, path);
    if (!S_ISREG(st.st_mode)) {
      if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) ThrowFileError(errno, path);
      return true;
    }
  }
  const std::string target = FollowLinks(path);
  const bool there = ::lstat(target.c_str(), &st) == 0;
  if (there && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) ThrowFileError(errno, path);
  std::string temporary;
  const int fd = CreateBeside(target, 0600, temporary);
  if (fd < 0) ThrowFileError(-fd, path);
  ::close(fd);
  ::unlink(temporary.c_str());
  return there;
}

void ReplaceFile(const std::string& path, std::string_view bytes, HardLinks links) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) ThrowFileError(EISDIR, path);
    if (!S_ISREG(st.st_mode)) return WriteDirectly(path, bytes);
  }
  const std::string target = FollowLinks(path);
  if (::lstat(target.c_str(), &st) != 0) return WriteBesideAndRename(path, target, bytes, nullptr);
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) ThrowFileError(errno, path);
  if (links == HardLinks::kKeep && st.st_nlink > 1) return WriteInPlace(path, target, bytes);
  WriteBesideAndRename(path, target, bytes, &st);
}

}  // namespace tessik

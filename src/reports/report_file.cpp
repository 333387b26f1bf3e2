#include "reports/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"

namespace tessik {
namespace {

void WriteAll(int fd, const std::string& bytes, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowFileError(errno, path);
    done += static_cast<size_t>(n);
  }
}

}  // namespace

void WriteReportFile(const std::string& nativePath, const std::vector<std::string>& cp932Lines) {
  std::string bytes;
  for (const auto& line : cp932Lines) {
    bytes += line;
    bytes += "\r\n";
  }
  WriteFileBytes(nativePath, bytes);
}

void WriteFileBytes(const std::string& nativePath, const std::string& bytes) {
  int fd = ::open(nativePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) ThrowFileError(errno, nativePath);
  try {
    WriteAll(fd, bytes, nativePath);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) ThrowFileError(errno, nativePath);
}

}  // namespace tessik

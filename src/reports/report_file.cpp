#include "reports/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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
  std::string temporary = nativePath + ".tessik-tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ThrowFileError(errno, nativePath);
  try {
    WriteAll(fd, bytes, nativePath);
    if (::close(fd) != 0) {
      fd = -1;
      ThrowFileError(errno, nativePath);
    }
    fd = -1;
    if (std::rename(temporary.c_str(), nativePath.c_str()) != 0) ThrowFileError(errno, nativePath);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
}

}  // namespace tessik

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/file_system.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

constexpr int64_t kUnknownClusterSize = 32768;

int64_t Nanoseconds(const struct timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

DirEntry EntryFromStat(std::string_view diskName, const struct stat& st) {
  DirEntry entry;
  entry.diskName = std::string(diskName);
  entry.name = DiskNameToCp932(diskName);
  entry.isFolder = S_ISDIR(st.st_mode);
  entry.isFile = S_ISREG(st.st_mode);
  entry.hidden = !diskName.empty() && diskName.front() == '.';
  entry.size = st.st_size;
  entry.modified = FileTimeFromUnix(st.st_mtim.tv_sec);
  entry.identity = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), st.st_size,
                    Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
  return entry;
}

class LinuxFileSystem final : public FileSystem {
 public:
  std::vector<DirEntry> ListFolder(const std::string& folder) const override {
    std::vector<DirEntry> entries;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.empty() ? "." : folder.c_str()), closedir);
    if (!dir) return entries;
    while (dirent* d = readdir(dir.get())) {
      std::string_view name = d->d_name;
      if (name == "." || name == "..") continue;
      struct stat st {};
      if (stat(JoinPath(folder, name).c_str(), &st) != 0) continue;  // a dangling link
      entries.push_back(EntryFromStat(name, st));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
      int byName = CompareNoCase(a.name, b.name);
      return byName != 0 ? byName < 0 : a.diskName < b.diskName;
    });
    return entries;
  }

  // The folder read to its end, as a listing reads it: a folder may open and
  // still refuse its entries.
  int ListingError(const std::string& folder) const override {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.empty() ? "." : folder.c_str()), closedir);
    if (!dir) return errno;
    for (;;) {
      errno = 0;
      if (readdir(dir.get()) == nullptr) return errno;
    }
  }

  std::optional<DirEntry> Stat(const std::string& path) const override {
    struct stat st {};
    if (path.empty() || stat(path.c_str(), &st) != 0) return std::nullopt;
    return EntryFromStat(BaseName(path), st);
  }

  int64_t ClusterSize(const std::string& path) const override {
    struct statvfs vfs {};
    if (path.empty() || statvfs(path.c_str(), &vfs) != 0) return kUnknownClusterSize;
    if (vfs.f_frsize > 0) return static_cast<int64_t>(vfs.f_frsize);
    if (vfs.f_bsize > 0) return static_cast<int64_t>(vfs.f_bsize);
    return kUnknownClusterSize;
  }
};

}  // namespace

const FileSystem& LocalFileSystem() {
  static const LinuxFileSystem instance;
  return instance;
}

}  // namespace tessik

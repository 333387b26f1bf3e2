#include <dirent.h>
#include <fcntl.h>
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

void FillFromStat(DirEntry& entry, const struct stat& st) {
  entry.isFolder = S_ISDIR(st.st_mode);
  entry.isFile = S_ISREG(st.st_mode);
  entry.hidden = !entry.diskName.empty() && entry.diskName.front() == '.';
  entry.size = st.st_size;
  entry.identity = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), st.st_size,
                    Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
  entry.modified = ModifiedTimeOf(entry.identity);
}

DirEntry EntryFromStat(std::string_view diskName, const struct stat& st) {
  DirEntry entry;
  entry.diskName = std::string(diskName);
  entry.name = DiskNameToCp932(diskName);
  FillFromStat(entry, st);
  return entry;
}

// Calls onEntry(DirEntry&&) with each entry of the folder whose name is
// wanted, in the folder's own order, until it returns false.
template <typename OnEntry>
void ForEachEntryWhere(const std::string& folder, const std::function<bool(std::string_view name)>& wanted,
                       OnEntry&& onEntry) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.empty() ? "." : folder.c_str()), closedir);
  if (!dir) return;
  const int folderFd = dirfd(dir.get());
  while (dirent* d = readdir(dir.get())) {
    std::string_view diskName = d->d_name;
    if (diskName == "." || diskName == "..") continue;
    DirEntry entry;
    entry.name = DiskNameToCp932(diskName);
    if (!wanted(entry.name)) continue;
    struct stat st {};
    if (fstatat(folderFd, d->d_name, &st, 0) != 0) continue;  // a dangling link
    entry.diskName = std::string(diskName);
    FillFromStat(entry, st);
    if (!onEntry(std::move(entry))) return;
  }
}

class LinuxFileSystem final : public FileSystem {
 public:
  std::vector<DirEntry> ListFolder(const std::string& folder) const override {
    return ListFolderWhere(folder, [](std::string_view) { return true; });
  }

  // Each entry is looked up (links followed) only when its name is wanted: a
  // forum folder of a thousand logs is listed for its room index alone.
  std::vector<DirEntry> ListFolderWhere(const std::string& folder,
                                        const std::function<bool(std::string_view name)>& wanted) const override {
    std::vector<DirEntry> entries;
    ForEachEntryWhere(folder, wanted, [&entries](DirEntry&& entry) {
      entries.push_back(std::move(entry));
      return true;
    });
    std::stable_sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
      int byName = CompareNoCase(a.name, b.name);
      return byName != 0 ? byName < 0 : a.diskName < b.diskName;
    });
    return entries;
  }

  bool HasFileWhere(const std::string& folder,
                    const std::function<bool(std::string_view name)>& wanted) const override {
    bool found = false;
    ForEachEntryWhere(folder, wanted, [&found](DirEntry&& entry) {
      found = entry.isFile && !entry.hidden;
      return !found;
    });
    return found;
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

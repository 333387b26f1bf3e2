#include "platform/folder_inside.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "platform/file_replace.h"

namespace tessik {
namespace {

using FolderId = std::pair<dev_t, ino_t>;

std::set<FolderId> FolderIds(const std::vector<std::string>& folders) {
  std::set<FolderId> ids;
  for (const auto& folder : folders) {
    struct stat st {};
    if (!folder.empty() && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ids.emplace(st.st_dev, st.st_ino);
  }
  return ids;
}

// The path with its last part taken off, as written: "/a/b/" and "/a/b" give "/a".
std::string Parent(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The real path of `path`, or of the nearest folder above it that is there.
std::string NearestRealPath(std::string path) {
  while (!path.empty()) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (real) return real.get();
    if (path == "/") break;
    path = Parent(path);
  }
  return {};
}

// Whether the real path, or a folder above it, is one of the folders.
bool UnderAny(const std::string& path, const std::set<FolderId>& ids) {
  for (std::string at = NearestRealPath(path); !at.empty(); at = at == "/" ? std::string() : Parent(at)) {
    struct stat st {};
    if (::stat(at.c_str(), &st) == 0 && ids.contains({st.st_dev, st.st_ino})) return true;
  }
  return false;
}

std::string Absolute(const std::string& path) {
  if (path.starts_with('/')) return path;
  std::unique_ptr<char, decltype(&std::free)> here(::getcwd(nullptr, 0), &std::free);
  return here ? std::string(here.get()) + "/" + path : path;
}

}  // namespace

bool LiesInFolders(const std::string& given, const std::vector<std::string>& folders) {
  const std::set<FolderId> ids = FolderIds(folders);
  if (ids.empty() || given.empty()) return false;
  const std::string path = Absolute(given);
  // A link to nothing is written where it points, which realpath cannot tell.
  return UnderAny(path, ids) || UnderAny(FollowLinks(path), ids);
}

}  // namespace tessik

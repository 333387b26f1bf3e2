#include "platform/file_system.h"

#include "text/codec.h"
#include "text/dbcs.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

size_t CharLength(std::string_view s, size_t i) {
  return IsCp932LeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

bool Glob(std::string_view name, std::string_view pattern) {
  size_t n = 0, p = 0;
  size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = ++p;
      starN = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      n += CharLength(name, n);
      ++p;
    } else if (p < pattern.size() && FoldAscii(pattern[p]) == FoldAscii(name[n])) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      starN += CharLength(name, starN);
      n = starN;
      p = starP;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool MatchesPattern(std::string_view cp932Name, std::string_view pattern) {
  if (pattern == "*.") return cp932Name.find('.') == std::string_view::npos;
  return Glob(cp932Name, pattern);
}

int FileSystem::ListingError(const std::string&) const { return 0; }

std::vector<DirEntry> FileSystem::ListFolderWhere(const std::string& folder,
                                                  const std::function<bool(std::string_view name)>& wanted) const {
  std::vector<DirEntry> matching;
  for (auto& entry : ListFolder(folder))
    if (wanted(entry.name)) matching.push_back(std::move(entry));
  return matching;
}

std::vector<DirEntry> FileSystem::List(const std::string& folder, std::string_view pattern) const {
  return ListFolderWhere(folder, [pattern](std::string_view name) { return MatchesPattern(name, pattern); });
}

std::vector<DirEntry> FileSystem::ListFiles(const std::string& folder, std::string_view pattern) const {
  return ListFilesWhere(folder, [pattern](std::string_view name) { return MatchesPattern(name, pattern); });
}

std::vector<DirEntry> FileSystem::ListFilesWhere(const std::string& folder,
                                                 const std::function<bool(std::string_view name)>& wanted) const {
  std::vector<DirEntry> files;
  for (auto& entry : ListFolderWhere(folder, wanted))
    if (entry.isFile && !entry.hidden) files.push_back(std::move(entry));
  return files;
}

std::vector<DirEntry> FileSystem::ListFolders(const std::string& folder, std::string_view pattern) const {
  std::vector<DirEntry> folders;
  for (auto& entry : List(folder, pattern))
    if (entry.isFolder && !entry.hidden) folders.push_back(std::move(entry));
  return folders;
}

bool FileSystem::HasFileWhere(const std::string& folder,
                              const std::function<bool(std::string_view name)>& wanted) const {
  for (const auto& entry : ListFolderWhere(folder, wanted))
    if (entry.isFile && !entry.hidden) return true;
  return false;
}

bool FileSystem::HasFile(const std::string& folder, std::string_view pattern) const {
  return HasFileWhere(folder, [pattern](std::string_view name) { return MatchesPattern(name, pattern); });
}

std::string FileSystem::FindEntry(const std::string& folder, std::string_view name) const {
  std::string found;
  for (const auto& entry : ListFolderWhere(folder, [name](std::string_view n) { return EqualsNoCase(n, name); })) {
    if (entry.name == name) return JoinPath(folder, entry.diskName);
    if (found.empty()) found = JoinPath(folder, entry.diskName);
  }
  return found;
}

std::string FileSystem::FindFile(const std::string& folder, std::string_view name) const {
  std::string path = FindEntry(folder, name);
  if (path.empty()) return path;
  auto entry = Stat(path);
  return entry && entry->isFile ? path : std::string();
}

std::string FileSystem::Resolve(const std::string& folder, std::string_view relative) const {
  std::string path = folder;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = FindFirstSingleByteOf(relative, "\\/", start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view part = relative.substr(start, end - start);
    if (!part.empty()) {
      path = FindEntry(AsFolder(path), part);
      if (path.empty()) return path;
    }
    start = end + 1;
  }
  return path;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string AsFolder(std::string_view path) {
  std::string folder(path);
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string_view BaseName(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace tessik

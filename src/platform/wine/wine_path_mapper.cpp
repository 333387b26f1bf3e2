#include "platform/wine/wine_path_mapper.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/wine/short_names.h"
#include "platform/wine/wine_unicode.h"
#include "text/codec.h"
#include "text/dbcs.h"

namespace tessik {
namespace {

// The parts of a Windows path, split at single-byte "\" and "/".
std::vector<std::string_view> SplitParts(std::string_view cp932Path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= cp932Path.size()) {
    size_t end = FindFirstSingleByteOf(cp932Path, "\\/", start);
    if (end == std::string_view::npos) end = cp932Path.size();
    parts.push_back(cp932Path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A name on disk as Unicode: UTF-8 as it stands, other bytes read as CP932.
std::u16string UnicodeOfDiskName(const std::string& diskName) {
  return Utf8ToUtf16(IsValidUtf8(diskName) ? diskName : Cp932ToUtf8(diskName));
}

// The folder above a native path, both without a trailing "/".
std::string ParentOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}

}  // namespace

WinePathMapper::WinePathMapper(std::string prefixFolder, const FileSystem& files)
    : prefix_(AsFolder(prefixFolder)), files_(files) {}

std::string WinePathMapper::DriveFolder(char letter) const {
  namespace fs = std::filesystem;
  if (!IsAsciiLetter(letter)) return {};
  char lower = static_cast<char>(letter | 0x20);
  fs::path devices = fs::path(prefix_) / "dosdevices";
  fs::path link = devices / std::string{lower, ':'};
  std::error_code error;
  fs::path folder = link;
  fs::path target = fs::read_symlink(link, error);
  if (!error) folder = target.is_absolute() ? target : (devices / target).lexically_normal();
  auto entry = files_.Stat(folder.string());
  if (entry && entry->isFolder) return AsFolder(folder.string());
  // A prefix without its dosdevices links still has its drive C.
  if (lower == 'c' && files_.Stat(prefix_ + "drive_c")) return prefix_ + "drive_c/";
  return {};
}

std::string WinePathMapper::FindPart(const std::string& folder, std::string_view cp932Name) const {
  std::vector<DirEntry> entries = files_.ListFolder(folder);
  for (const auto& entry : entries)
    if (entry.name == cp932Name) return JoinPath(folder, entry.diskName);

  std::u16string wanted = Utf8ToUtf16(Cp932ToUtf8(cp932Name));
  std::vector<std::u16string> unicodeNames;
  for (const auto& entry : entries) unicodeNames.push_back(UnicodeOfDiskName(entry.diskName));
  std::u16string folded = FoldWide(wanted);
  for (size_t i = 0; i < entries.size(); ++i)
    if (FoldWide(unicodeNames[i]) == folded) return JoinPath(folder, entries[i].diskName);

  if (FindFirstSingleByteOf(cp932Name, "~") == std::string_view::npos) return {};
  size_t found = FindWineShortName(unicodeNames, wanted);
  if (found == std::string_view::npos) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    found = FindNumberedShortName(names, cp932Name);
  }
  return found == std::string_view::npos ? std::string() : JoinPath(folder, entries[found].diskName);
}

std::string WinePathMapper::ToNative(std::string_view hostPath) const {
  if (hostPath.empty()) return {};
  if (hostPath.front() == '/') return Cp932ToUtf8(hostPath);

  std::string root;
  std::string_view rest;
  if (hostPath.size() >= 2 && IsAsciiLetter(hostPath[0]) && hostPath[1] == ':') {
    root = DriveFolder(hostPath[0]);
    rest = hostPath.substr(2);
  } else if (hostPath.size() >= 2 && hostPath[0] == '\\' && hostPath[1] == '\\') {
    // A network path: Wine reaches \\server\share through dosdevices/unc.
    root = prefix_ + "dosdevices/unc/";
    rest = hostPath.substr(2);
    if (!files_.Stat(root)) return {};
  }
  if (root.empty()) return {};

  std::string path = root.substr(0, root.size() - 1);  // without its "/"
  std::string_view lastPart;
  for (std::string_view part : SplitParts(rest)) {
    lastPart = part;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (path.size() + 1 > root.size()) path = ParentOf(path);
      continue;
    }
    path = FindPart(AsFolder(path), part);
    if (path.empty()) return {};
  }
  // A drive alone, or a path ending with a separator, names a folder; a file
  // named so is not found, as on Windows.
  if (path.size() + 1 == root.size()) return AsFolder(path);
  if (lastPart.empty()) {
    auto entry = files_.Stat(path);
    return entry && entry->isFolder ? AsFolder(path) : std::string();
  }
  return path;
}

}  // namespace tessik

#include "platform/wine/shortcut_file.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/errors.h"
#include "platform/read_only_file.h"
#include "platform/wine/wine_unicode.h"
#include "text/codec.h"

namespace tessik {
namespace {

// The header, the target ID list (at most 64 KiB) and the link information of
// any real shortcut lie well within this; the rest of the file is not needed.
constexpr size_t kMostBytesRead = size_t{1} << 20;

constexpr size_t kHeaderSize = 0x4C;
constexpr unsigned char kShellLinkClass[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                               0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Link flags of the header.
constexpr uint32_t kHasTargetIdList = 0x0001;
constexpr uint32_t kHasLinkInfo = 0x0002;
constexpr uint32_t kHasDarwinId = 0x1000;  // installer-advertised

// Link information flags.
constexpr uint32_t kHasVolumeIdAndLocalBasePath = 0x1;
constexpr uint32_t kHasCommonNetworkRelativeLink = 0x2;

bool Holds(std::string_view data, size_t pos, size_t count) { return pos <= data.size() && count <= data.size() - pos; }

// ANSI bytes in a code page, as UTF-8.
std::string AnsiToUtf8(std::string_view bytes, int codePage) {
  if (codePage == 932) return Cp932ToUtf8(bytes);
  std::string name = "CP" + std::to_string(codePage);
  iconv_t cd = iconv_open("UTF-8", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return Cp932ToUtf8(bytes);
  std::string out(bytes.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  while (inLeft > 0 && iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
    ++in;  // a byte without a character in that code page is left out
    --inLeft;
  }
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

uint16_t Word(std::string_view data, size_t pos) {
  return static_cast<uint16_t>(static_cast<unsigned char>(data[pos]) |
                               (static_cast<unsigned char>(data[pos + 1]) << 8));
}

uint32_t Dword(std::string_view data, size_t pos) { return Word(data, pos) | (uint32_t(Word(data, pos + 2)) << 16); }

// What a text reaching the end of its structure without its zero is: taken
// as it stands (the names of an ID list, as before), or damage.
enum class Unended { kTaken, kDamage };

// The zero-ended UTF-16 text at data[pos], within data.
std::optional<std::string> Utf16At(std::string_view data, size_t pos, Unended unended = Unended::kTaken) {
  std::u16string text;
  for (; Holds(data, pos, 2); pos += 2) {
    char16_t c = Word(data, pos);
    if (c == 0) return Utf16ToUtf8(text);
    text += c;
  }
  if (unended == Unended::kDamage) return std::nullopt;
  return Utf16ToUtf8(text);
}

// The zero-ended ANSI text at data[pos], within data.
std::optional<std::string> AnsiAt(std::string_view data, size_t pos, int codePage, Unended unended = Unended::kTaken) {
  if (pos >= data.size()) return unended == Unended::kDamage ? std::nullopt : std::optional<std::string>("");
  const std::string_view rest = data.substr(pos);
  const size_t end = rest.find('\0');
  if (end == std::string_view::npos && unended == Unended::kDamage) return std::nullopt;
  return AnsiToUtf8(rest.substr(0, end), codePage);
}

// A folder and a path below it, as Windows joins them.
std::string JoinPath(std::string folder, std::string_view below) {
  if (!folder.empty() && !below.empty() && folder.back() != '\\') folder += '\\';
  return folder + std::string(below);
}

// The long name that a file entry's 0xBEEF0004 extension block holds, or empty.
std::string LongNameOfFileEntry(std::string_view item) {
  constexpr uint32_t kFileEntryExtension = 0xBEEF0004;
  for (size_t block = 14; block + 8 <= item.size(); block += 2) {
    if (Dword(item, block + 4) != kFileEntryExtension) continue;
    size_t size = Word(item, block);
    if (size < 8 || block + size > item.size()) continue;
    uint16_t version = Word(item, block + 2);
    size_t nameOffset = version >= 9 ? 46 : version == 8 ? 42 : version == 7 ? 38 : 20;
    if (nameOffset >= size) return {};
    return *Utf16At(item.substr(block, size), nameOffset);
  }
  return {};
}

// The path that a target ID list spells out: "My Computer", a drive, then
// file entries; empty for any other kind of target.
std::string PathFromIdList(std::string_view data, int codePage) {
  static constexpr unsigned char kMyComputer[16] = {0xE0, 0x4F, 0xD0, 0x20, 0xEA, 0x3A, 0x69, 0x10,
                                                    0xA2, 0xD8, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D};
  std::string path;
  size_t pos = 0;
  while (pos + 2 <= data.size()) {
    size_t size = Word(data, pos);
    if (size == 0) break;
    if (size < 3 || pos + size > data.size()) return {};
    std::string_view item = data.substr(pos, size);
    pos += size;
    auto type = static_cast<unsigned char>(item[2]);
    if (type == 0x1F && path.empty()) {
      if (item.size() < 20 || item.substr(4, 16) != std::string_view(reinterpret_cast<const char*>(kMyComputer), 16))
        return {};
    } else if ((type & 0x70) == 0x20 && path.empty()) {
      path = *AnsiAt(item, 3, codePage);
      if (path.size() < 2 || path[1] != ':') return {};
    } else if ((type & 0x70) == 0x30 && !path.empty() && item.size() > 14) {
      std::string name = LongNameOfFileEntry(item);
      if (name.empty()) name = *((type & 0x04) ? Utf16At(item, 14) : AnsiAt(item, 14, codePage));
      if (name.empty()) return {};
      path = JoinPath(std::move(path), name);
    } else {
      return {};
    }
  }
  return path;
}

// The text whose offsets lie at ansiField and, in a structure that has them,
// unicodeField: the Unicode form where one is stored.
std::optional<std::string> TextIn(std::string_view region, size_t ansiField, std::optional<size_t> unicodeField,
                                  int codePage) {
  if (unicodeField && Holds(region, *unicodeField, 4) && Dword(region, *unicodeField) != 0)
    return Utf16At(region, Dword(region, *unicodeField), Unended::kDamage);
  if (!Holds(region, ansiField, 4)) return std::nullopt;
  return AnsiAt(region, Dword(region, ansiField), codePage, Unended::kDamage);
}

struct LinkInfoPaths {
  std::string local;    // the local base path with the common path suffix
  std::string network;  // the share's name with the common path suffix
};

// The share's name that a common network relative link structure holds.
std::optional<std::string> NetName(std::string_view info, size_t pos, int codePage) {
  if (!Holds(info, pos, 0x14)) return std::nullopt;
  size_t size = Dword(info, pos);
  if (size < 0x14 || !Holds(info, pos, size)) return std::nullopt;
  std::string_view link = info.substr(pos, size);
  bool hasUnicode = Dword(link, 0x08) > 0x14;
  return TextIn(link, 0x08, hasUnicode ? std::optional<size_t>(0x14) : std::nullopt, codePage);
}

// The paths a link information structure holds; nullopt when it is damaged.
std::optional<LinkInfoPaths> ReadLinkInfo(std::string_view info, int codePage) {
  if (!Holds(info, 0, 0x1C)) return std::nullopt;
  uint32_t headerSize = Dword(info, 0x04);
  uint32_t flags = Dword(info, 0x08);
  if (headerSize < 0x1C || headerSize > info.size()) return std::nullopt;
  bool hasUnicode = headerSize >= 0x24;
  LinkInfoPaths paths;
  if (!(flags & (kHasVolumeIdAndLocalBasePath | kHasCommonNetworkRelativeLink))) return paths;
  auto suffix = TextIn(info, 0x18, hasUnicode ? std::optional<size_t>(0x20) : std::nullopt, codePage);
  if (!suffix) return std::nullopt;
  if (flags & kHasVolumeIdAndLocalBasePath) {
    auto base = TextIn(info, 0x10, hasUnicode ? std::optional<size_t>(0x1C) : std::nullopt, codePage);
    if (!base) return std::nullopt;
    paths.local = JoinPath(*base, *suffix);
  }
  if (flags & kHasCommonNetworkRelativeLink) {
    auto share = NetName(info, Dword(info, 0x14), codePage);
    if (!share) return std::nullopt;
    paths.network = JoinPath(*share, *suffix);
  }
  return paths;
}

// The target of a shortcut file's bytes (see ReadShortcutTarget).
std::string TargetOf(std::string_view lnk, int codePage) {
  if (!Holds(lnk, 0, kHeaderSize) || Dword(lnk, 0) != kHeaderSize ||
      lnk.substr(4, 16) != std::string_view(reinterpret_cast<const char*>(kShellLinkClass), 16))
    return {};
  uint32_t flags = Dword(lnk, 0x14);
  if (flags & kHasDarwinId) return {};
  size_t pos = kHeaderSize;
  std::string_view idList;
  if (flags & kHasTargetIdList) {
    if (!Holds(lnk, pos, 2)) return {};
    size_t size = Word(lnk, pos);
    if (!Holds(lnk, pos + 2, size)) return {};
    idList = lnk.substr(pos + 2, size);
    pos += 2 + size;
  }
  if (flags & kHasLinkInfo) {
    if (!Holds(lnk, pos, 4)) return {};
    size_t size = Dword(lnk, pos);
    if (!Holds(lnk, pos, size)) return {};
    auto paths = ReadLinkInfo(lnk.substr(pos, size), codePage);
    if (!paths) return {};
    if (!paths->local.empty()) return paths->local;
    if (!paths->network.empty()) return paths->network;
  }
  return PathFromIdList(idList, codePage);
}

}  // namespace

std::string ReadShortcutTarget(const std::string& shortcutPath, int ansiCodePage) {
  std::string bytes;
  try {
    ReadOnlyFile file(shortcutPath);
    bytes = file.ReadAt(0, static_cast<size_t>(std::min<int64_t>(file.size(), kMostBytesRead)));
  } catch (const Error&) {
    return {};
  }
  return TargetOf(bytes, ansiCodePage);
}

std::string LnkShortcutResolver::Resolve(const std::string& shortcutPath) const {
  return Utf8ToCp932(ReadShortcutTarget(shortcutPath));
}

}  // namespace tessik

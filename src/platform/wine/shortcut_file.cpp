#include "platform/wine/shortcut_file.h"

#include <iconv.h>

#include <cstdint>
#include <string_view>

#include "platform/wine/wine_unicode.h"
#include "text/codec.h"

#include <liblnk.h>

namespace tessik {
namespace {

// The library's error objects are only freed: a failure means "no target".
class LnkError {
 public:
  LnkError() = default;
  ~LnkError() { Clear(); }
  LnkError(const LnkError&) = delete;
  LnkError& operator=(const LnkError&) = delete;
  liblnk_error_t** Out() {
    Clear();
    return &error_;
  }

 private:
  void Clear() {
    if (error_ != nullptr) liblnk_error_free(&error_);
  }
  liblnk_error_t* error_ = nullptr;
};

// One shortcut file opened for reading; closed and freed in every case.
class LnkFile {
 public:
  LnkFile(const std::string& path, int ansiCodePage) {
    LnkError error;
    if (liblnk_file_initialize(&file_, error.Out()) != 1) {
      file_ = nullptr;
      return;
    }
    liblnk_file_set_ascii_codepage(file_, ansiCodePage, error.Out());
    open_ = liblnk_file_open(file_, path.c_str(), liblnk_get_access_flags_read(), error.Out()) == 1;
  }
  ~LnkFile() {
    LnkError error;
    if (open_) liblnk_file_close(file_, error.Out());
    if (file_ != nullptr) liblnk_file_free(&file_, error.Out());
  }
  LnkFile(const LnkFile&) = delete;
  LnkFile& operator=(const LnkFile&) = delete;

  bool IsOpen() const { return open_; }

  uint32_t DataFlags() const {
    uint32_t flags = 0;
    LnkError error;
    return liblnk_file_get_data_flags(file_, &flags, error.Out()) == 1 ? flags : 0;
  }

  template <typename SizeOf, typename Copy>
  std::string Utf8String(SizeOf sizeOf, Copy copy) const {
    size_t size = 0;
    LnkError error;
    if (sizeOf(file_, &size, error.Out()) != 1 || size == 0) return {};
    std::string text(size, '\0');
    if (copy(file_, reinterpret_cast<uint8_t*>(text.data()), size, error.Out()) != 1) return {};
    return text.substr(0, text.find('\0'));
  }

  std::string LocalPath() const {
    return Utf8String(liblnk_file_get_utf8_local_path_size, liblnk_file_get_utf8_local_path);
  }
  std::string NetworkPath() const {
    return Utf8String(liblnk_file_get_utf8_network_path_size, liblnk_file_get_utf8_network_path);
  }
  // The target ID list as it is stored.
  std::string TargetIdList() const {
    size_t size = 0;
    LnkError error;
    if (liblnk_file_get_link_target_identifier_data_size(file_, &size, error.Out()) != 1 || size == 0) return {};
    std::string data(size, '\0');
    if (liblnk_file_copy_link_target_identifier_data(file_, reinterpret_cast<uint8_t*>(data.data()), size,
                                                     error.Out()) != 1)
      return {};
    return data;
  }

 private:
  liblnk_file_t* file_ = nullptr;
  bool open_ = false;
};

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

// The zero-ended UTF-16 text at data[pos], within data.
std::string Utf16At(std::string_view data, size_t pos) {
  std::u16string text;
  for (; pos + 1 < data.size(); pos += 2) {
    char16_t c = Word(data, pos);
    if (c == 0) break;
    text += c;
  }
  return Utf16ToUtf8(text);
}

// The zero-ended ANSI text at data[pos], within data.
std::string AnsiAt(std::string_view data, size_t pos, int codePage) {
  if (pos >= data.size()) return {};
  std::string_view rest = data.substr(pos);
  return AnsiToUtf8(rest.substr(0, rest.find('\0')), codePage);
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
    return Utf16At(item.substr(block, size), nameOffset);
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
      path = AnsiAt(item, 3, codePage);
      if (path.size() < 2 || path[1] != ':') return {};
    } else if ((type & 0x70) == 0x30 && !path.empty() && item.size() > 14) {
      std::string name = LongNameOfFileEntry(item);
      if (name.empty()) name = (type & 0x04) ? Utf16At(item, 14) : AnsiAt(item, 14, codePage);
      if (name.empty()) return {};
      if (path.back() != '\\') path += '\\';
      path += name;
    } else {
      return {};
    }
  }
  return path;
}

}  // namespace

std::string ReadShortcutTarget(const std::string& shortcutPath, int ansiCodePage) {
  LnkFile file(shortcutPath, ansiCodePage);
  if (!file.IsOpen()) return {};
  if (file.DataFlags() & LIBLNK_DATA_FLAG_HAS_DARWIN_IDENTIFIER) return {};
  std::string target = file.LocalPath();
  if (target.empty()) target = file.NetworkPath();
  if (target.empty()) target = PathFromIdList(file.TargetIdList(), ansiCodePage);
  return target;
}

std::string LnkShortcutResolver::Resolve(const std::string& shortcutPath) const {
  return Utf8ToCp932(ReadShortcutTarget(shortcutPath));
}

}  // namespace tessik

#include "platform/wine/wine_registry_file.h"

#include <optional>
#include <vector>

#include "platform/errors.h"
#include "platform/read_only_file.h"
#include "platform/wine/wine_unicode.h"

namespace tessik {
namespace {

// The lines of a file's content: LF ends a line, a CR before it is dropped.
class Lines {
 public:
  explicit Lines(std::string_view content) : content_(content) {}
  bool Next(std::string_view& line) {
    if (pos_ >= content_.size()) return false;
    size_t end = content_.find('\n', pos_);
    if (end == std::string_view::npos) end = content_.size();
    line = content_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos_ = end + 1;
    return true;
  }

 private:
  std::string_view content_;
  size_t pos_ = 0;
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// One escape after a backslash at text[pos - 1]; pos is moved past it.
void UnescapeOne(std::string_view text, size_t& pos, std::u16string& out) {
  char e = text[pos++];
  switch (e) {
    case 'a': out += u'\a'; return;
    case 'b': out += u'\b'; return;
    case 'e': out += char16_t(0x1B); return;
    case 'f': out += u'\f'; return;
    case 'n': out += u'\n'; return;
    case 'r': out += u'\r'; return;
    case 't': out += u'\t'; return;
    case 'v': out += u'\v'; return;
    case 'x': {
      // One UTF-16 code unit of 1 to 4 hex digits: the writer pads to four
      // only when a hex digit follows.
      unsigned value = 0;
      int digits = 0;
      while (digits < 4 && pos < text.size() && HexValue(text[pos]) >= 0) {
        value = value * 16 + HexValue(text[pos++]);
        ++digits;
      }
      out += digits > 0 ? char16_t(value) : u'x';
      return;
    }
    default: break;
  }
  if (IsOctal(e)) {
    unsigned value = e - '0';
    for (int digits = 1; digits < 3 && pos < text.size() && IsOctal(text[pos]); ++digits)
      value = value * 8 + (text[pos++] - '0');
    out += char16_t(value);
  } else if (static_cast<unsigned char>(e) < 0x80) {
    out += char16_t(e);  // \\ \" \[ \] and any other character as itself
  } else {
    --pos;  // a raw non-ASCII character: read it as the text around it
  }
}

// Reads escaped text from text[pos] up to an unescaped `terminator`, leaving
// pos after it. Without a terminator it fails, unless `toEnd` is set.
bool Unescape(std::string_view text, size_t& pos, char terminator, std::u16string& out, bool toEnd = false) {
  while (pos < text.size()) {
    char c = text[pos];
    if (c == terminator) {
      ++pos;
      return true;
    }
    if (static_cast<unsigned char>(c) >= 0x80) {
      // The file is ASCII as Wine writes it; other bytes are read as UTF-8.
      size_t end = pos;
      while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
      out += Utf8ToUtf16(text.substr(pos, end - pos));
      pos = end;
    } else if (c == '\\') {
      if (++pos >= text.size()) return false;
      UnescapeOne(text, pos, out);
    } else {
      out += char16_t(c);
      ++pos;
    }
  }
  return toEnd;
}

bool SkipPrefix(std::string_view text, size_t& pos, std::string_view prefix) {
  if (text.substr(pos, prefix.size()) != prefix) return false;
  pos += prefix.size();
  return true;
}

// The hex number of "(N):" in "str(N):" or "hex(N):".
std::optional<uint32_t> TypeInParentheses(std::string_view text, size_t& pos) {
  if (!SkipPrefix(text, pos, "(")) return std::nullopt;
  uint32_t type = 0;
  int digits = 0;
  while (pos < text.size() && HexValue(text[pos]) >= 0 && digits < 8) {
    type = type * 16 + HexValue(text[pos++]);
    ++digits;
  }
  if (digits == 0 || !SkipPrefix(text, pos, "):")) return std::nullopt;
  return type;
}

std::u16string_view UpToZero(std::u16string_view text) {
  size_t zero = text.find(u'\0');
  return zero == std::u16string_view::npos ? text : text.substr(0, zero);
}

std::u16string Utf16FromLittleEndian(const std::vector<unsigned char>& bytes) {
  std::u16string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) text += char16_t(bytes[i] | (bytes[i + 1] << 8));
  return text;
}

bool EndsWithContinuation(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return !line.empty() && line.back() == '\\';
}

// Comma-separated bytes of "hex:" data, wrapped over lines that end with "\".
// Fails when the file ends inside the data.
bool ReadHexBytes(std::string_view firstPart, Lines& lines, bool keep, std::vector<unsigned char>& bytes) {
  std::string_view part = firstPart;
  while (true) {
    bool more = EndsWithContinuation(part);
    if (keep) {
      int high = -1;
      for (char c : part) {
        int v = HexValue(c);
        if (v < 0) {
          high = -1;
          continue;
        }
        if (high < 0) {
          high = v;
        } else {
          bytes.push_back(static_cast<unsigned char>(high * 16 + v));
          high = -1;
        }
      }
    }
    if (!more) return true;
    if (!lines.Next(part)) return false;
  }
}

// The key path in the form keys are held under: parts joined by one "\",
// case folded, UTF-8.
std::string KeyIndex(std::string_view utf8Path) {
  std::string path;
  size_t start = 0;
  while (start <= utf8Path.size()) {
    size_t end = utf8Path.find('\\', start);
    if (end == std::string_view::npos) end = utf8Path.size();
    if (end > start) {
      if (!path.empty()) path += '\\';
      path += utf8Path.substr(start, end - start);
    }
    start = end + 1;
  }
  return FoldUtf8(path);
}

}  // namespace

WineRegistryFile::Values* WineRegistryFile::KeyFor(std::u16string_view name) {
  return &keys_[KeyIndex(Utf16ToUtf8(name))];
}

WineRegistryFile WineRegistryFile::Parse(std::string_view content) {
  static constexpr std::string_view kRootComment = ";; All keys relative to ";
  WineRegistryFile file;
  Values* key = nullptr;
  Lines lines(content);
  std::string_view line;
  while (lines.Next(line)) {
    if (line.empty()) continue;
    size_t pos = 0;
    if (line[0] == '[') {
      std::u16string name;
      pos = 1;
      key = Unescape(line, pos, ']', name) ? file.KeyFor(name) : nullptr;
      continue;
    }
    if (SkipPrefix(line, pos, kRootComment)) {
      std::u16string root;
      Unescape(line, pos, '\0', root, true);
      file.root_ = Utf16ToUtf8(root);
      continue;
    }
    if (line[0] != '"' && line[0] != '@') continue;  // #time, #link, #class, #arch, comments

    std::u16string name;
    if (line[0] == '@') {
      pos = 1;
    } else {
      pos = 1;
      if (!Unescape(line, pos, '"', name)) continue;
    }
    if (!SkipPrefix(line, pos, "=")) continue;

    RegistryValue value;
    std::u16string text;
    bool complete = true;
    if (SkipPrefix(line, pos, "\"")) {
      value.type = kRegSz;
      complete = Unescape(line, pos, '"', text);
    } else if (SkipPrefix(line, pos, "str")) {
      auto type = TypeInParentheses(line, pos);
      complete = type && SkipPrefix(line, pos, "\"") && Unescape(line, pos, '"', text);
      value.type = type.value_or(kRegNone);
    } else if (SkipPrefix(line, pos, "dword:")) {
      value.type = kRegDword;
    } else if (SkipPrefix(line, pos, "hex")) {
      std::optional<uint32_t> type = kRegBinary;
      if (!SkipPrefix(line, pos, ":")) type = TypeInParentheses(line, pos);
      if (!type) continue;
      value.type = *type;
      std::vector<unsigned char> bytes;
      complete = ReadHexBytes(line.substr(pos), lines, value.IsText(), bytes);
      text = Utf16FromLittleEndian(bytes);
    } else {
      continue;  // a kind this program does not read
    }
    if (!complete || key == nullptr) continue;
    if (value.IsText()) value.text = Utf16ToUtf8(UpToZero(text));
    (*key)[FoldUtf8(Utf16ToUtf8(name))] = std::move(value);
  }
  return file;
}

WineRegistryFile WineRegistryFile::Load(const std::string& path) {
  try {
    return Parse(ReadWholeFile(path));
  } catch (const Error&) {
    return {};
  }
}

const RegistryValue* WineRegistryFile::Find(std::string_view key, std::string_view valueName) const {
  auto found = keys_.find(KeyIndex(key));
  if (found == keys_.end()) return nullptr;
  auto value = found->second.find(FoldUtf8(valueName));
  return value == found->second.end() ? nullptr : &value->second;
}

bool WineRegistryFile::HasKey(std::string_view key) const { return keys_.count(KeyIndex(key)) != 0; }

}  // namespace tessik

#include "text/codec.h"

#include "text/utf8.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace tessik {
namespace {

// ASCII is the same in CP932 and in UTF-8, and most texts (file names,
// figures, report lines) are nothing else: they need no conversion.
bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// iconv descriptors are reused; a conversion resets the state first.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts input; on an invalid or unconvertible sequence, `replace(rest,
  // out)` appends what stands for it and says how many bytes it takes.
  template <typename Replace>
  std::string Convert(std::string_view input, Replace replace) {
    if (IsAscii(input)) return std::string(input);
    std::lock_guard lock(mutex_);
    std::string out;
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return std::string(input);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.reserve(input.size() * 3 / 2 + 8);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[4096];
    while (inLeft > 0) {
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
      out.append(buffer, outPtr - buffer);
      if (rc != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (truncated sequence at the end): replace and go on.
      size_t n = replace(std::string_view(in, inLeft), out);
      in += n;
      inLeft -= n;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    return out;
  }

 private:
  iconv_t cd_;
  std::mutex mutex_;
};

// An invalid UTF-8 sequence is skipped one byte at a time.
size_t Utf8SequenceLength(std::string_view s) {
  size_t length;
  bool valid;
  DecodeUtf8At(s, 0, length, valid);
  return length;
}

// A bad lead byte takes only itself; a lead byte with a bad trail byte takes
// the pair unless the trail is ASCII, which starts the next character.
size_t BadCp932Length(std::string_view s) {
  auto c = static_cast<unsigned char>(s[0]);
  if (IsCp932LeadByte(c) && s.size() > 1 && static_cast<unsigned char>(s[1]) >= 0x40) return 2;
  return 1;
}

void AppendByteEscapes(std::string_view bytes, std::string& out) {
  static const char kHex[] = "0123456789ABCDEF";
  for (char byte : bytes) {
    auto c = static_cast<unsigned char>(byte);
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
  }
}

bool IsControlByte(char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The byte of a "\xHH" escape at text[i], or -1 when none starts there.
int EscapedByteAt(std::string_view text, size_t i) {
  if (i + 3 >= text.size() || text[i] != '\\' || text[i + 1] != 'x') return -1;
  int high = HexValue(text[i + 2]), low = HexValue(text[i + 3]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// The text with every escape turned into its byte and every run between
// escapes passed through `convert`.
template <typename Convert>
std::string WithEscapesDecoded(std::string_view text, Convert convert) {
  std::string out;
  size_t runStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    int byte = EscapedByteAt(text, i);
    if (byte < 0) continue;
    out += convert(text.substr(runStart, i - runStart));
    out += static_cast<char>(byte);
    i += 3;
    runStart = i + 1;
  }
  out += convert(text.substr(runStart));
  return out;
}

// An iconv descriptor holds the state of its conversion: each thread has its own.
Converter& FromCp932() {
  thread_local Converter converter("UTF-8", "CP932");
  return converter;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  return FromCp932().Convert(cp932, [](std::string_view rest, std::string& out) {
    out += "\xEF\xBF\xBD";
    return BadCp932Length(rest);
  });
}

std::string Cp932ToTerminalText(std::string_view cp932, UnknownBytes unknown) {
  auto replace = [unknown](std::string_view rest, std::string& out) {
    size_t n = BadCp932Length(rest);
    if (unknown == UnknownBytes::kEscaped)
      AppendByteEscapes(rest.substr(0, n), out);
    else
      out += "\xEF\xBF\xBD";
    return n;
  };
  // A control byte is never the second byte of a double-byte character.
  std::string out;
  size_t start = 0;
  while (start < cp932.size()) {
    size_t end = start;
    while (end < cp932.size() && !IsControlByte(cp932[end])) ++end;
    out += FromCp932().Convert(cp932.substr(start, end - start), replace);
    if (end < cp932.size()) AppendByteEscapes(cp932.substr(end, 1), out);
    start = end + 1;
  }
  return out;
}

std::string DecodeByteEscapes(std::string_view text) {
  return WithEscapesDecoded(text, [](std::string_view run) { return std::string(run); });
}

std::string EscapedUtf8ToCp932(std::string_view text) { return WithEscapesDecoded(text, Utf8ToCp932); }

std::string Utf8ToCp932(std::string_view utf8) {
  thread_local Converter converter("CP932", "UTF-8");
  return converter.Convert(utf8, [](std::string_view rest, std::string& out) {
    out += '?';
    return Utf8SequenceLength(rest);
  });
}

bool IsValidUtf8(std::string_view bytes) {
  size_t length;
  bool valid = true;
  for (size_t i = 0; i < bytes.size() && valid; i += length) DecodeUtf8At(bytes, i, length, valid);
  return valid;
}

std::string DiskNameToCp932(std::string_view diskName) {
  if (IsValidUtf8(diskName)) return Utf8ToCp932(diskName);
  return std::string(diskName);
}

}  // namespace tessik

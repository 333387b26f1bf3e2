#include "text/codec.h"

#include "text/utf8.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace tessik {
namespace {

// iconv descriptors are reused; a conversion resets the state first.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts input; on an invalid or unconvertible sequence, appends
  // `replacement` and skips `skip(rest)` bytes of input.
  template <typename Skip>
  std::string Convert(std::string_view input, std::string_view replacement, Skip skip) {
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
      out.append(replacement);
      size_t n = skip(std::string_view(in, inLeft));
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

}  // namespace

// An iconv descriptor holds the state of its conversion: each thread has its own.
std::string Cp932ToUtf8(std::string_view cp932) {
  thread_local Converter converter("UTF-8", "CP932");
  // A bad lead byte takes only itself; a lead byte with a bad trail byte takes
  // the pair unless the trail is ASCII, which starts the next character.
  return converter.Convert(cp932, "\xEF\xBF\xBD", [](std::string_view rest) -> size_t {
    auto c = static_cast<unsigned char>(rest[0]);
    if (IsCp932LeadByte(c) && rest.size() > 1 && static_cast<unsigned char>(rest[1]) >= 0x40) return 2;
    return 1;
  });
}

std::string Utf8ToCp932(std::string_view utf8) {
  thread_local Converter converter("CP932", "UTF-8");
  return converter.Convert(utf8, "?", Utf8SequenceLength);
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

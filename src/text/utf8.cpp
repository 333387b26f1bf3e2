#include "text/utf8.h"

namespace tessik {

char32_t DecodeUtf8At(std::string_view text, size_t i, size_t& length, bool& valid) {
  auto c = static_cast<unsigned char>(text[i]);
  length = 1;
  valid = true;
  if (c < 0x80) return c;
  valid = false;
  size_t n;
  char32_t cp, min;
  if ((c & 0xE0) == 0xC0) {
    n = 2;
    cp = c & 0x1F;
    min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    cp = c & 0x0F;
    min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    cp = c & 0x07;
    min = 0x10000;
  } else {
    return kReplacementCharacter;
  }
  if (i + n > text.size()) return kReplacementCharacter;
  for (size_t k = 1; k < n; ++k) {
    auto t = static_cast<unsigned char>(text[i + k]);
    if ((t & 0xC0) != 0x80) return kReplacementCharacter;
    cp = (cp << 6) | (t & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacementCharacter;
  length = n;
  valid = true;
  return cp;
}

}  // namespace tessik

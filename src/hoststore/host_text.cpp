#include "hoststore/host_text.h"

#include "text/codec.h"

namespace tessik {

size_t FindInHostText(std::string_view cp932, std::string_view needle) {
  if (needle.empty()) return 0;
  for (size_t i = 0; i < cp932.size(); ++i) {
    if (cp932.compare(i, needle.size(), needle) == 0) return i;
    if (IsCp932LeadByte(static_cast<unsigned char>(cp932[i]))) ++i;
  }
  return std::string_view::npos;
}

bool HostTextContains(std::string_view cp932, std::string_view needle) {
  return FindInHostText(cp932, needle) != std::string_view::npos;
}

std::string CapitalsOf(std::string_view cp932) {
  std::string out(cp932);
  for (size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (IsCp932LeadByte(c))
      ++i;
    else if (c >= 'a' && c <= 'z')
      out[i] = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace tessik

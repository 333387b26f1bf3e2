#include "text/dbcs.h"

#include "text/codec.h"

namespace tessik {

size_t FindFirstSingleByteOf(std::string_view cp932, std::string_view chars, size_t from) {
  for (size_t i = from; i < cp932.size(); ++i) {
    auto c = static_cast<unsigned char>(cp932[i]);
    if (IsCp932LeadByte(c)) {
      ++i;
      continue;
    }
    if (chars.find(static_cast<char>(c)) != std::string_view::npos) return i;
  }
  return std::string_view::npos;
}

size_t FindLastSingleByteOf(std::string_view cp932, std::string_view chars) {
  size_t last = std::string_view::npos;
  for (size_t i = FindFirstSingleByteOf(cp932, chars); i != std::string_view::npos;
       i = FindFirstSingleByteOf(cp932, chars, i + 1))
    last = i;
  return last;
}

bool EndsWithSingleByte(std::string_view cp932, char c) {
  if (cp932.empty()) return false;
  size_t last = FindLastSingleByteOf(cp932, std::string_view(&c, 1));
  return last == cp932.size() - 1;
}

std::string WithTrailingBackslash(std::string_view cp932) {
  std::string out(cp932);
  if (!EndsWithSingleByte(cp932, '\\')) out += '\\';
  return out;
}

std::string_view FolderPart(std::string_view cp932, bool orColon) {
  size_t last = FindLastSingleByteOf(cp932, orColon ? std::string_view("\\:") : std::string_view("\\"));
  if (last == std::string_view::npos) return {};
  return cp932.substr(0, last + 1);
}

}  // namespace tessik

// The CP932 helpers on any bytes: conversion to UTF-8 gives valid UTF-8 of at
// most three bytes per byte, and text that was CP932 survives a trip through
// Unicode and back; names on disk are converted only when they are UTF-8;
// the double-byte aware searches never stop inside a character.

#include <string>

#include "fuzz_support.h"
#include "hoststore/host_text.h"
#include "text/codec.h"
#include "text/dbcs.h"

namespace tessik::fuzz {
namespace {

// True when `at` starts a character of the CP932 text.
bool StartsACharacter(std::string_view cp932, size_t at) {
  size_t i = 0;
  while (i < at) i += IsCp932LeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
  return i == at;
}

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const ExactCopy copy(AsText(data, size));
  const std::string_view bytes = copy.view();

  const std::string utf8 = Cp932ToUtf8(bytes);
  Check(IsValidUtf8(utf8), "CP932 converts to valid UTF-8");
  Check(utf8.size() <= 3 * bytes.size(), "a CP932 byte gives at most three bytes of UTF-8");
  const std::string back = Utf8ToCp932(utf8);
  Check(IsValidUtf8(Cp932ToUtf8(back)), "any text converts to CP932 and back");
  if (utf8.find("\xEF\xBF\xBD") == std::string::npos)
    Check(Cp932ToUtf8(back) == utf8, "CP932 text survives a trip through Unicode");
  Check(Utf8ToCp932(bytes).size() <= 2 * bytes.size() + 1, "UTF-8 gives at most two bytes of CP932 per byte");

  const std::string disk = DiskNameToCp932(bytes);
  Check(disk == (IsValidUtf8(bytes) ? Utf8ToCp932(bytes) : std::string(bytes)),
        "a name on disk is converted only when it is UTF-8");

  for (std::string_view chars : {std::string_view("\\"), std::string_view("\\/:"), std::string_view("~.")}) {
    const size_t first = FindFirstSingleByteOf(bytes, chars);
    if (first != std::string_view::npos)
      Check(StartsACharacter(bytes, first) && chars.find(bytes[first]) != std::string_view::npos,
            "a single byte is found where a character starts");
    const size_t last = FindLastSingleByteOf(bytes, chars);
    Check((first == std::string_view::npos) == (last == std::string_view::npos) && (last == first || last > first),
          "the last single byte lies after the first");
  }
  const std::string_view folder = FolderPart(bytes, true);
  Check(bytes.starts_with(folder), "a folder part is the start of the path");
  Check(folder.empty() || EndsWithSingleByte(folder, '\\') || EndsWithSingleByte(folder, ':'),
        "a folder part ends with its separator");
  // A text cut after the first byte of a double-byte character (a stored
  // path cut at its length) takes an appended "\" into that character.
  if (StartsACharacter(bytes, bytes.size()))
    Check(EndsWithSingleByte(WithTrailingBackslash(bytes), '\\'), "a trailing backslash is a character of its own");

  const std::string capitals = CapitalsOf(bytes);
  Check(capitals.size() == bytes.size(), "capitals keep the length");
  for (std::string_view needle : {std::string_view("TARVELLO"), std::string_view("\\"), std::string_view("0=")}) {
    const size_t at = FindInHostText(bytes, needle);
    if (at != std::string_view::npos)
      Check(StartsACharacter(bytes, at) && bytes.substr(at).starts_with(needle),
            "host text is found where a character starts");
  }
  return 0;
}

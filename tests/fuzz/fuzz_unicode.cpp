// The UTF-8 and UTF-16 helpers on any bytes (and on the same bytes read as
// UTF-16 little-endian): valid UTF-8 survives a trip through UTF-16 exactly,
// and only valid UTF-8 does; UTF-16 without lone surrogates survives the trip
// the other way; folding for name comparison is stable.

#include <string>

#include "fuzz_support.h"
#include "platform/wine/wine_unicode.h"
#include "text/codec.h"
#include "text/utf8.h"

namespace tessik::fuzz {
namespace {

bool HasLoneSurrogate(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
      ++i;
    else if (c >= 0xD800 && c <= 0xDFFF)
      return true;
  }
  return false;
}

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const ExactCopy copy(AsText(data, size));
  const std::string_view bytes = copy.view();

  size_t decoded = 0;
  for (size_t i = 0, length = 0; i < bytes.size(); i += length) {
    bool valid = false;
    const char32_t c = DecodeUtf8At(bytes, i, length, valid);
    Check(length >= 1 && length <= 4 && i + length <= bytes.size(), "a code point lies inside the text");
    Check(c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF), "a code point is a Unicode scalar value");
    Check(valid || (length == 1 && c == kReplacementCharacter), "an invalid byte reads as U+FFFD");
    ++decoded;
  }
  Check(decoded <= bytes.size(), "no more code points than bytes");

  const std::u16string wide = Utf8ToUtf16(bytes);
  const std::string narrow = Utf16ToUtf8(wide);
  Check(IsValidUtf8(narrow), "UTF-16 converts to valid UTF-8");
  Check((narrow == bytes) == IsValidUtf8(bytes), "exactly the valid UTF-8 survives a trip through UTF-16");

  std::u16string units(size / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  const std::string fromUnits = Utf16ToUtf8(units);
  Check(IsValidUtf8(fromUnits), "any UTF-16 converts to valid UTF-8");
  if (!HasLoneSurrogate(units)) Check(Utf8ToUtf16(fromUnits) == units, "UTF-16 survives a trip through UTF-8");

  const std::u16string folded = FoldWide(units);
  Check(FoldWide(folded) == folded, "folding a folded name changes nothing");
  Check(folded.size() == units.size(), "folding keeps the length");
  const std::string foldedUtf8 = FoldUtf8(bytes);
  Check(FoldUtf8(foldedUtf8) == foldedUtf8, "folding UTF-8 is stable");
  return 0;
}

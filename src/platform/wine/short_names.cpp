#include "platform/wine/short_names.h"

#include <cstdint>

#include "platform/wine/wine_unicode.h"
#include "text/codec.h"
#include "text/dbcs.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

// Characters that a DOS name cannot hold; Wine puts "_" in their place.
bool IsInvalidDosChar(char16_t c) {
  return c > 0x7F || std::u16string_view(u"*?<>|\"+=,;[] ~.").find(c) != std::u16string_view::npos;
}

char16_t DosChar(char16_t c) {
  if (IsInvalidDosChar(c)) return u'_';
  return (c >= u'a' && c <= u'z') ? c - 0x20 : c;
}

uint16_t WineNameHash(std::u16string_view name) {
  uint16_t hash = 0xBEEF;
  auto mix = [&hash](unsigned value) { hash = static_cast<uint16_t>((hash << 3) ^ (hash >> 5) ^ value); };
  for (size_t i = 0; i + 1 < name.size(); ++i) mix(LowerWide(name[i]) ^ (LowerWide(name[i + 1]) << 8));
  mix(LowerWide(name.back()));
  return hash;
}

// The name split at its last "." (a leading one starts no extension).
struct NameParts {
  std::string_view stem;
  std::string_view extension;
};

NameParts SplitExtension(std::string_view cp932Name) {
  size_t dot = FindLastSingleByteOf(cp932Name, ".");
  if (dot == std::string_view::npos || dot == 0) return {cp932Name, {}};
  return {cp932Name.substr(0, dot), cp932Name.substr(dot + 1)};
}

// Length of the longest run of whole characters at the start of text that
// is at most `limit` bytes.
size_t WholeCharacters(std::string_view cp932, size_t limit) {
  size_t pos = 0;
  while (pos < cp932.size()) {
    size_t length = IsCp932LeadByte(static_cast<unsigned char>(cp932[pos])) && pos + 1 < cp932.size() ? 2 : 1;
    if (pos + length > limit) break;
    pos += length;
  }
  return pos;
}

// A long name's part as Windows shortens it: ASCII letters upper-cased,
// blanks and dots dropped, characters a DOS name cannot hold made "_".
std::string ShortNameKey(std::string_view cp932Part) {
  std::string key;
  for (size_t pos = 0; pos < cp932Part.size(); ++pos) {
    char c = cp932Part[pos];
    if (IsCp932LeadByte(static_cast<unsigned char>(c)) && pos + 1 < cp932Part.size()) {
      key += cp932Part.substr(pos++, 2);
    } else if (c != ' ' && c != '.') {
      key += std::string_view("+,;=[]").find(c) != std::string_view::npos ? '_' : FoldAscii(c);
    }
  }
  return key;
}

bool StartsWithWhole(std::string_view cp932, std::string_view prefix) {
  return cp932.substr(0, prefix.size()) == prefix && WholeCharacters(cp932, prefix.size()) == prefix.size();
}

}  // namespace

std::u16string WineHashedShortName(std::u16string_view longName) {
  if (longName.empty()) return {};
  size_t extension = std::u16string_view::npos;
  for (size_t i = 1; i + 1 < longName.size(); ++i)
    if (longName[i] == u'.') extension = i;

  std::u16string name;
  for (size_t i = 0; i < 4 && i < longName.size() && i != extension; ++i) name += DosChar(longName[i]);
  while (name.size() < 5) name += u'~';
  static constexpr char16_t kHashChars[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  uint16_t hash = WineNameHash(longName);
  name += kHashChars[(hash >> 10) & 0x1F];
  name += kHashChars[(hash >> 5) & 0x1F];
  name += kHashChars[hash & 0x1F];
  if (extension != std::u16string_view::npos) {
    name += u'.';
    for (size_t i = extension + 1; i < extension + 4 && i < longName.size(); ++i) name += DosChar(longName[i]);
  }
  return name;
}

bool IsPlain8Dot3(std::string_view cp932Name) {
  if (cp932Name.empty() || cp932Name == "." || cp932Name == "..") return false;
  auto [stem, extension] = SplitExtension(cp932Name);
  if (stem.empty() || stem.size() > 8 || extension.size() > 3) return false;
  if (cp932Name.back() == '.') return false;
  for (std::string_view part : {stem, extension})
    if (FindFirstSingleByteOf(part, " .+,;=[]") != std::string_view::npos) return false;
  return true;
}

size_t FindNumberedShortName(const std::vector<std::string>& cp932LongNames, std::string_view cp932Short) {
  auto [stem, extension] = SplitExtension(cp932Short);
  size_t tilde = FindLastSingleByteOf(stem, "~");
  if (tilde == std::string_view::npos || tilde == 0) return std::string_view::npos;
  std::string_view digits = stem.substr(tilde + 1);
  long long number = 0;
  if (digits.empty() || digits.size() > 6 || !ParseInteger(digits, number) || !IsDigit(digits[0]) || number < 1)
    return std::string_view::npos;
  std::string base = UpperAscii(stem.substr(0, tilde));
  std::string shortExtension = UpperAscii(extension);

  long long seen = 0;
  for (size_t i = 0; i < cp932LongNames.size(); ++i) {
    if (IsPlain8Dot3(cp932LongNames[i])) continue;
    auto parts = SplitExtension(cp932LongNames[i]);
    std::string longExtension = ShortNameKey(parts.extension);
    longExtension.resize(WholeCharacters(longExtension, 3));
    if (longExtension != shortExtension || !StartsWithWhole(ShortNameKey(parts.stem), base)) continue;
    if (++seen == number) return i;
  }
  return std::string_view::npos;
}

size_t FindWineShortName(const std::vector<std::u16string>& longNames, std::u16string_view shortName) {
  std::u16string wanted = FoldWide(shortName);
  for (size_t i = 0; i < longNames.size(); ++i)
    if (FoldWide(WineHashedShortName(longNames[i])) == wanted) return i;
  return std::u16string_view::npos;
}

}  // namespace tessik

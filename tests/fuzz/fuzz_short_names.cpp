// Short (8.3) names: the input is a short name on its first line and long
// names on the others (CP932; read as UTF-8 for Wine's forms). Wine's hashed
// short name of any name is a DOS name that finds the first long name with
// the same short name; a numbered Windows short name finds a long name that
// has no 8.3 form of its own, and the numbers count distinct names.

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/wine/short_names.h"
#include "platform/wine/wine_unicode.h"
#include "text/text_lines.h"

namespace tessik::fuzz {
namespace {

bool IsDosName(std::u16string_view name) {
  if (name.size() > 12) return false;
  for (char16_t c : name)
    if (c == 0 || c > 0x7F) return false;  // Wine keeps control characters, as Windows has none
  const size_t dot = name.find(u'.');
  return (dot == std::u16string_view::npos ? name.size() : dot) <= 8 &&
         (dot == std::u16string_view::npos || name.size() - dot - 1 <= 3);
}

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  std::vector<std::string> lines = SplitTextLines(AsText(data, size));
  if (lines.empty()) return 0;
  const std::string shortName = lines.front();
  std::vector<std::string> longNames(lines.begin() + 1, lines.end());
  std::vector<std::u16string> wideNames;
  for (const std::string& name : longNames) wideNames.push_back(Utf8ToUtf16(name));

  for (size_t i = 0; i < wideNames.size(); ++i) {
    const std::u16string hashed = WineHashedShortName(wideNames[i]);
    Check(hashed.empty() == wideNames[i].empty(), "every name but the empty one has a Wine short name");
    if (hashed.empty()) continue;
    Check(IsDosName(hashed), "a Wine short name is a DOS 8.3 name");
    const size_t found = FindWineShortName(wideNames, hashed);
    Check(found <= i && FoldWide(WineHashedShortName(wideNames[found])) == FoldWide(hashed),
          "a Wine short name finds the first long name that has it");
    Check(FindWineShortName(wideNames, FoldWide(hashed)) == found, "Wine short names are found in any case");
  }

  const size_t numbered = FindNumberedShortName(longNames, shortName);
  if (numbered != std::string::npos) {
    Check(numbered < longNames.size(), "a numbered short name finds one of the names");
    Check(!IsPlain8Dot3(longNames[numbered]), "a name that fits 8.3 has no numbered short name");
  }
  const size_t wine = FindWineShortName(wideNames, Utf8ToUtf16(shortName));
  Check(wine == std::string::npos || wine < wideNames.size(), "a Wine short name finds one of the names");
  for (const std::string& name : longNames)
    if (IsPlain8Dot3(name)) Check(name.size() <= 12, "an 8.3 name has at most twelve bytes");
  return 0;
}

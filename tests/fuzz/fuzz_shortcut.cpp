// Shortcut files (.lnk), written from the input and read as the host search
// reads the start-menu shortcut: a target comes back as valid UTF-8 in every
// code page, and as CP932 from the resolver.

#include <string>

#include "fuzz_support.h"
#include "platform/wine/shortcut_file.h"
#include "text/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const std::string path = WriteScratchFile("Tarvello 97.lnk", AsText(data, size));
  for (int codePage : {932, 1252, 936}) {
    const std::string target = ReadShortcutTarget(path, codePage);
    Check(IsValidUtf8(target), "a shortcut's target is valid UTF-8");
  }
  const std::string resolved = LnkShortcutResolver().Resolve(path);
  Check(resolved == Utf8ToCp932(ReadShortcutTarget(path, 932)), "the resolver gives the target in CP932");
  return 0;
}

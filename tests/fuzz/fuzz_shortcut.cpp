// Shortcut files (.lnk), written from the input and read as the host search
// reads the start-menu shortcut: a target comes back as valid UTF-8 in every
// code page, and as CP932 from the resolver.

#include <string>

#include "fuzz_support.h"
#include "platform/wine/shortcut_file.h"
#include "text/codec.h"

// liblnk allocates what a damaged file's size fields claim (up to gigabytes)
// before it reads and finds the file short. In the program that costs only
// address space, never touched; under the address sanitizer every such block
// costs its shadow memory, seconds each. Here such an allocation fails, as it
// may on any machine, and the reader must cope with that. Every block is
// filled with one byte, not only its first 4 KiB: on a damaged file liblnk may
// copy out memory it never wrote, which must read the same at every read.
extern "C" const char* __asan_default_options() {
  return "allocator_may_return_null=1:max_allocation_size_mb=128:max_malloc_fill_size=1048576";
}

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

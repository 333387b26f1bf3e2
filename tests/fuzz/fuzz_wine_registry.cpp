// Wine's registry files, written from the input as both system.reg and
// user.reg of a prefix: the host's entries are read as the host search reads
// them, every text comes back as CP932 made from valid UTF-8, an expanded
// text stays within Windows' cap, and a file with CR LF line ends reads as
// the same file with LF.

#include <string>

#include "fuzz_support.h"
#include "platform/wine/variable_expansion.h"
#include "platform/wine/wine_registry.h"
#include "platform/wine/wine_registry_file.h"
#include "text/codec.h"

namespace tessik::fuzz {
namespace {

struct Read {
  RegistryRoot root;
  const char* key;
  const char* value;
};

// What the host search reads, and a few values the prefix's environment holds.
constexpr Read kReads[] = {
    {RegistryRoot::ClassesRoot, "Tarvello.Application\\Clsid", ""},
    {RegistryRoot::ClassesRoot, "CLSID\\{12345678-1234-1234-1234-123456789ABC}\\LocalServer32", ""},
    {RegistryRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarvello 97",
     "UninstallString"},
    {RegistryRoot::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Programs"},
    {RegistryRoot::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "AppData"},
    {RegistryRoot::CurrentUser, "Environment", "A"},
    {RegistryRoot::CurrentUser, "Software\\Test", ""},
};

// Every LF that has no CR before it gets one.
std::string WithCrLf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n' && (out.empty() || out.back() != '\r')) out += '\r';
    out += c;
  }
  return out;
}

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const std::string_view bytes = AsText(data, size);

  const WineRegistryFile file = WineRegistryFile::Parse(bytes);
  Check(IsValidUtf8(file.root()), "the file's root is valid UTF-8");
  const WineRegistryFile crLf = WineRegistryFile::Parse(WithCrLf(bytes));
  Check(crLf.KeyCount() == file.KeyCount() && crLf.root() == file.root(), "CR LF line ends read as LF");
  for (const Read& read : kReads) {
    const RegistryValue* value = file.Find(read.key, read.value);
    const RegistryValue* same = crLf.Find(read.key, read.value);
    Check((value == nullptr) == (same == nullptr), "CR LF line ends find the same values");
    if (value != nullptr) {
      Check(IsValidUtf8(value->text), "a value's text is valid UTF-8");
      Check(value->IsText() || value->text.empty(), "only the text kinds carry a text");
      Check(value->type == same->type && value->text == same->text, "CR LF line ends read the same values");
    }
  }

  WriteScratchFile("wine/system.reg", bytes);
  WriteScratchFile("wine/user.reg", bytes);
  const WineRegistry registry(ScratchFolder() + "wine/");
  for (const Read& read : kReads) {
    const std::string text = registry.ReadText(read.root, read.key, read.value);
    Check(IsValidUtf8(Cp932ToUtf8(text)), "a text read is CP932");
  }
  // A CP932 character takes at most two bytes for its one UTF-16 unit.
  for (const char* text : {"%USERPROFILE%\\x", "%APPDATA%%A%", "%windir%;%ProgramFiles%;%A%;%Z%"})
    Check(registry.ExpandVariables(text).size() <= 2 * kMaxExpandedLength, "an expansion stays within the cap");
  return 0;
}

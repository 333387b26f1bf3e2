// The settings file Tessik.INI. Read from a file written from the input,
// written back and read again, it gives the same values, and writing the same
// values again changes no byte. Values made from the input and written to a
// new file read back as written (up to a zero byte, without line breaks).

#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "platform/read_only_file.h"
#include "settings/settings_file.h"

namespace tessik::fuzz {
namespace {

bool Same(const AppSettings& a, const AppSettings& b) {
  return a.top == b.top && a.left == b.left && a.personal == b.personal;
}

// What a settings file can hold of a text: up to a zero byte, on one line.
std::string Storable(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, text.find('\0')))
    if (c != '\r' && c != '\n') out += c;
  return out;
}

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const std::string_view bytes = AsText(data, size);

  const std::string path = WriteScratchFile("Tessik.INI", bytes);
  const AppSettings read = ReadSettings(path);
  WriteSettings(path, read);
  Check(Same(ReadSettings(path), read), "settings read, written and read again are the same");
  const std::string written = ReadWholeFile(path);
  WriteSettings(path, read);
  Check(ReadWholeFile(path) == written, "writing the same settings again changes no byte");

  AppSettings values;
  if (size >= 16) {
    std::memcpy(&values.top, data, 8);
    std::memcpy(&values.left, data + 8, 8);
    values.personal = std::string(bytes.substr(16));
  }
  const std::string fresh = ScratchFolder() + "fresh/Tessik.INI";
  std::remove(fresh.c_str());
  WriteSettings(fresh, values);
  const AppSettings back = ReadSettings(fresh);
  Check(back.top == values.top && back.left == values.left, "positions read back as written");
  Check(back.personal == Storable(values.personal), "the personal folder reads back as written");
  return 0;
}

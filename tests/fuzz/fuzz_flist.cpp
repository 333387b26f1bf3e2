// The host's forum list FLIST.DAT, written from the input, naming the forums
// of a log folder with three forums and a PATIO: each forum is named by the
// first line that names it, cut and trimmed as the rule says, and the list
// comes sorted.

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "hoststore/forum_names.h"
#include "hoststore/forum_scan.h"
#include "platform/file_system.h"
#include "text/text_lines.h"

namespace tessik::fuzz {
namespace {

struct Store {
  std::string logFolder;
  std::string hostFolder;
};

const Store& TheStore() {
  static const Store store = [] {
    for (const char* forum : {"LOG/fxyz/", "LOG/FBOOK/", "LOG/A/", "LOG/PATIO/日記/"})
      WriteScratchFile(std::string(forum) + "MES_01.LOG", "");
    return Store{ScratchFolder() + "LOG/", MakeScratchFolder("HOST")};
  }();
  return store;
}

void CheckName(const std::string& name, std::string_view goCommand, const std::vector<std::string>& lines) {
  Check(name.empty() || (static_cast<unsigned char>(name.front()) > 0x20), "a forum name has no leading blank");
  Check(name.find("nifty:") == std::string::npos, "a forum name is cut before \"nifty:\"");
  Check(name.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos, "a forum name is part of one line");
  bool fromALine = false;
  for (const std::string& line : lines)
    if (FlistLineNamesForum(line, goCommand) && line.find(name) != std::string::npos) fromALine = true;
  Check(fromALine, "a forum name comes from a line that names the forum");
}

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const std::string_view bytes = AsText(data, size);
  const Store& store = TheStore();
  WriteScratchFile("HOST/FLIST.DAT", bytes);
  const std::vector<std::string> lines = SplitTextLines(bytes);

  for (bool ascending : {true, false}) {
    const std::vector<ForumEntry> entries = ScanForums(LocalFileSystem(), store.logFolder, store.hostFolder, ascending);
    Check(entries.size() == 4, "every forum and PATIO is listed");
    for (size_t i = 0; i < entries.size(); ++i) {
      const ForumEntry& entry = entries[i];
      if (i > 0) Check(CompareForumEntries(entries[i - 1], entry, ascending) <= 0, "the list is sorted");
      if (IsPatio(entry)) continue;
      const std::optional<std::string> name = FindForumName(lines, entry.GoCommand);
      Check(entry.Name == name.value_or(""), "a forum is named by the first line that names it");
      if (name) CheckName(*name, entry.GoCommand, lines);
    }
  }

  // Any GoCommand at all: the first line of the input.
  if (!lines.empty() && !lines[0].empty())
    if (const std::optional<std::string> name = FindForumName(lines, lines[0])) CheckName(*name, lines[0], lines);
  return 0;
}

// The host's Global.Dat, written from the input into a host folder inside a
// Wine prefix: the stored path is at most 255 bytes from offset 3, cut at the
// length byte and at a zero byte, and the log folder read from it is empty, a
// folder of this machine named as stored, or a folder that exists in the
// prefix.

#include <string>

#include "fuzz_support.h"
#include "hoststore/log_folder.h"
#include "platform/file_system.h"
#include "platform/linux_services.h"
#include "platform/wine/wine_path_mapper.h"
#include "text/codec.h"

namespace tessik::fuzz {
namespace {

class SilentNotifier final : public Notifier {
 public:
  void Beep(Sound) override {}
  void ShowMessage(std::string_view) override { ++messages; }
  int messages = 0;
};

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const std::string_view bytes = AsText(data, size);

  const std::string stored = StoredLogFolderText(bytes);
  Check(stored.size() <= 255, "at most 255 bytes of path are read");
  Check(stored.find('\0') == std::string::npos, "a zero byte ends the path");
  if (size > 3) {
    Check(stored.size() <= data[2], "the length byte bounds the path");
    Check(bytes.substr(3).starts_with(stored), "the path is read from offset 3");
  } else {
    Check(stored.empty(), "a file of three bytes or less stores no path");
  }

  const std::string& prefix = ScratchWinePrefix();
  const std::string host = prefix + "drive_c/Program Files/Tarvello/";
  WriteScratchFile("wine/drive_c/Program Files/Tarvello/Global.Dat", bytes);
  const WinePathMapper paths(prefix);
  EmptyRegistry registry;
  NoShortcuts shortcuts;
  SilentNotifier notifier;
  FixedClock clock(MakeDateTime(2000, 1, 1));
  const Platform platform{LocalFileSystem(), registry, shortcuts, paths, notifier, clock};

  const LogFolderResult result = ReadLogFolder(platform, host);
  Check(!result.globalDatMissing && notifier.messages == 0, "a Global.Dat that is there is read without a message");
  const std::string& folder = result.logFolder;
  Check(folder.empty() || folder.back() == '/', "the log folder ends with \"/\"");
  if (stored.empty()) {
    Check(folder.empty(), "an empty path gives no log folder");
  } else if (stored.front() == '/') {
    const std::string asStored = AsFolder(Cp932ToUtf8(stored));
    const auto entry = LocalFileSystem().Stat(asStored);
    Check(folder == (entry && entry->isFolder ? asStored : ""),
          "a path of this machine is taken as stored when it names a folder, else gives none");
  } else if (!folder.empty()) {
    Check(folder.starts_with(prefix + "drive_c/"), "a host path maps into the prefix's drive");
    const auto entry = LocalFileSystem().Stat(folder);
    Check(entry && entry->isFolder, "the log folder is a folder that exists");
  }
  return 0;
}

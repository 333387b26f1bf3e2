// The host search on registry texts, an installer's log and a shortcut target
// taken from the input (parts separated by 0x1F: class identifier, server
// command, uninstall string, installer's log, programs folder, shortcut
// target), with paths mapped into a Wine prefix where the host is installed:
// the text rules give folders ending with "\", and the host folder found is
// empty or a folder that exists.

#include <map>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "hoststore/host_folder.h"
#include "platform/file_system.h"
#include "platform/linux_services.h"
#include "platform/wine/wine_path_mapper.h"
#include "text/dbcs.h"
#include "text/text_lines.h"

namespace tessik::fuzz {
namespace {

enum Part { kClsid, kServerCommand, kUninstallString, kInstallerLog, kProgramsFolder, kShortcutTarget, kPartCount };

class InputRegistry final : public RegistryReader {
 public:
  explicit InputRegistry(const std::vector<std::string_view>& parts) : parts_(parts) {}
  std::string ReadText(RegistryRoot, std::string_view key, std::string_view valueName) const override {
    if (key == "Tarvello.Application\\Clsid") return std::string(parts_[kClsid]);
    if (key.starts_with("CLSID\\")) return std::string(parts_[kServerCommand]);
    if (valueName == "UninstallString") return std::string(parts_[kUninstallString]);
    if (valueName == "Programs") return std::string(parts_[kProgramsFolder]);
    return {};
  }

 private:
  const std::vector<std::string_view>& parts_;
};

class InputShortcuts final : public ShortcutResolver {
 public:
  explicit InputShortcuts(std::string_view target) : target_(target) {}
  std::string Resolve(const std::string&) const override { return target_; }

 private:
  std::string target_;
};

class SilentNotifier final : public Notifier {
 public:
  void Beep(Sound) override {}
  void ShowMessage(std::string_view) override {}
};

void CheckFolderText(const std::string& folder, std::string_view from) {
  Check(folder.empty() || EndsWithSingleByte(folder, '\\'), "a host folder text ends with \"\\\"");
  Check(folder.size() <= from.size() + 1, "a host folder text is cut from its source");
}

}  // namespace
}  // namespace tessik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tessik;
  using namespace tessik::fuzz;
  const std::vector<std::string_view> parts = Parts(AsText(data, size), kPartCount);

  CheckFolderText(HostFolderFromServerCommand(parts[kServerCommand]), parts[kServerCommand]);
  const std::string logPath = InstallerLogPathFromUninstallString(parts[kUninstallString]);
  Check(parts[kUninstallString].ends_with(logPath), "the installer's log path is the end of the uninstall string");
  const std::vector<std::string> logLines = SplitTextLines(parts[kInstallerLog]);
  const std::string program = ProgramPathFromInstallerLog(logLines);
  const std::string programFolder = ProgramFolder(program);
  Check(program.starts_with(programFolder), "a program's folder is the start of its path");
  Check(ShortcutPathInProgramsFolder(parts[kProgramsFolder]).ends_with("Tarvello 97\\Tarvello 97.lnk"),
        "the shortcut lies in the programs folder");

  const std::string& prefix = ScratchWinePrefix();
  WriteScratchFile("wine/drive_c/Program Files/Tarvello/INSTALL.LOG", parts[kInstallerLog]);
  const InputRegistry registry(parts);
  const InputShortcuts shortcuts(parts[kShortcutTarget]);
  const WinePathMapper paths(prefix);
  SilentNotifier notifier;
  const FixedClock clock(MakeDateTime(2000, 1, 1));
  const Platform platform{LocalFileSystem(), registry, shortcuts, paths, notifier, clock};

  const std::string host = FindHostFolder(platform);
  Check(host.empty() || host.back() == '/', "the host folder ends with \"/\"");
  if (host.starts_with(prefix)) {
    const auto entry = LocalFileSystem().Stat(host);
    Check(entry && entry->isFolder, "the host folder found is a folder that exists");
  }
  return 0;
}

#include "hoststore/log_folder.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/read_only_file.h"
#include "text/codec.h"
#include "text/dbcs.h"

namespace tessik {
namespace {

constexpr size_t kLengthOffset = 2;
constexpr size_t kMaxPathBytes = 255;

// The bytes up to the longest path. A file that is there and cannot be read
// is no missing file: the error names it and the system's reason.
std::string ReadGlobalDat(const std::string& path) {
  try {
    ReadOnlyFile file(path);
    return file.ReadAt(0, kLengthOffset + 1 + kMaxPathBytes);
  } catch (const Error& error) {
    throw Error(Sjis("Global.Datを読み込めません: ") + error.what());
  }
}

// A stored path of this machine passes the mapping as it stands; it names
// the log folder only when there is a folder there.
std::string ExistingFolder(const FileSystem& files, std::string folder) {
  if (folder.empty()) return folder;
  auto entry = files.Stat(folder);
  return entry && entry->isFolder ? folder : std::string();
}

}  // namespace

LogFolderResult ReadLogFolder(const Platform& platform, const std::string& hostFolder) {
  if (hostFolder.empty()) return {};
  std::string globalDat = platform.files.FindFile(hostFolder, "Global.Dat");
  if (globalDat.empty()) {
    static const std::string kMissing = Sjis("指定されたTarvello 97本体フォルダにGlobal.Datが見つかりません");
    platform.notifier.Beep(Sound::Default);
    platform.notifier.ShowMessage(kMissing);
    return {.logFolder = {}, .globalDatMissing = true};
  }
  std::string stored = StoredLogFolderText(ReadGlobalDat(globalDat));
  return {.logFolder = ExistingFolder(platform.files, LogFolderFromStoredText(platform.paths, stored)),
          .globalDatMissing = false};
}

std::string StoredLogFolderText(std::string_view globalDatBytes) {
  if (globalDatBytes.size() <= kLengthOffset) return {};
  size_t length = static_cast<unsigned char>(globalDatBytes[kLengthOffset]);
  std::string_view path = globalDatBytes.substr(kLengthOffset + 1, std::min(length, kMaxPathBytes));
  return std::string(path.substr(0, path.find('\0')));
}

std::string LogFolderFromStoredText(const HostPathMapper& paths, std::string_view storedText) {
  if (storedText.empty()) return {};
  std::string hostPath = storedText.front() == '/' ? std::string(storedText) : WithTrailingBackslash(storedText);
  std::string native = paths.ToNative(hostPath);
  return native.empty() ? native : AsFolder(native);
}

}  // namespace tessik

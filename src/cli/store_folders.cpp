#include "cli/store_folders.h"

#include "hoststore/host_folder.h"
#include "hoststore/log_folder.h"
#include "platform/errors.h"
#include "text/codec.h"

namespace tessik {
namespace {

std::string ExistingFolder(const FileSystem& files, const std::string& path) {
  auto entry = files.Stat(path);
  if (!entry || !entry->isFolder) throw Error(Sjis("フォルダが見つかりません: ") + DiskNameToCp932(path));
  return AsFolder(path);
}

std::string SharedLogFolder(const Platform& platform, const std::string& hostFolder) {
  LogFolderResult result = ReadLogFolder(platform, hostFolder);
  if (result.globalDatMissing) throw AlreadyReported();
  if (result.logFolder.empty())
    throw Error(Sjis("Global.Datの示すログフォルダが見つかりません: ") + DiskNameToCp932(hostFolder));
  return result.logFolder;
}

}  // namespace

StoreFolders FindStoreFolders(const CommandContext& context) {
  const CliOptions& options = context.options;
  const Platform& platform = context.platform;
  StoreFolders folders;
  if (options.hostFolder) {
    folders.hostFolder = ExistingFolder(platform.files, *options.hostFolder);
  } else if (!options.logFolder) {
    folders.hostFolder = FindHostFolder(platform);
    if (folders.hostFolder.empty())
      throw Error(
          Sjis("Tarvello 97本体フォルダが見つかりません (--host DIR または --log-folder DIR で指定してください)"));
  }
  folders.logFolder = options.logFolder ? ExistingFolder(platform.files, *options.logFolder)
                                        : SharedLogFolder(platform, folders.hostFolder);
  return folders;
}

}  // namespace tessik

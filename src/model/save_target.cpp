#include "model/save_target.h"

#include "platform/errors.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/folder_inside.h"
#include "text/codec.h"

namespace tessik {
namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string HostFoldersRefusal(const std::string& path, const std::vector<std::string>& hostFolders) {
  static const std::string kHostFolders = Sjis("Tarvello 97本体フォルダとログフォルダには保存できません");
  return LiesInFolders(path, hostFolders) ? kHostFolders : std::string();
}

SaveCheck CheckSaveTarget(const std::string& path, const std::vector<std::string>& hostFolders) {
  static const std::string kReplace = Sjis(" は既に存在します。\n上書きしますか？");
  if (std::string refusal = HostFoldersRefusal(path, hostFolders); !refusal.empty())
    return {SaveVerdict::kRefuse, refusal};
  bool replaces = false;
  try {
    replaces = CheckReplaceable(path);
  } catch (const Error& e) {
    return {SaveVerdict::kRefuse, e.what()};
  }
  if (replaces) return {SaveVerdict::kAskToReplace, DiskNameToCp932(BaseName(path)) + kReplace};
  return {SaveVerdict::kWrite, {}};
}

std::string SaveStartFolder(const std::string& lastFile, const std::vector<std::string>& hostFolders,
                            const std::string& documentsFolder) {
  if (lastFile.empty() || LiesInFolders(lastFile, hostFolders)) return AsFolder(documentsFolder);
  return FolderOf(lastFile);
}

std::string OfferedSaveName(const std::string& lastFile, const std::vector<std::string>& hostFolders) {
  return LiesInFolders(lastFile, hostFolders) ? std::string() : lastFile;
}

}  // namespace tessik

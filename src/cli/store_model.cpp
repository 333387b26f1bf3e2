#include "cli/store_model.h"

#include "model/save_target.h"
#include "platform/errors.h"
#include "text/codec.h"

namespace tessik {
namespace {

// A command line has no folder browser: every browse is cancelled.
class NoFolderBrowser final : public FolderBrowser {
 public:
  std::string BrowseForFolder(std::string_view, const std::string&) override { return {}; }
};

std::string ExistingFolder(const FileSystem& files, const std::string& path) {
  auto entry = files.Stat(path);
  if (!entry || !entry->isFolder) throw Error(Sjis("フォルダが見つかりません: ") + DiskNameToCp932(path));
  return AsFolder(path);
}

void RequireLogFolder(SharedLogFolderOutcome outcome, const std::string& hostFolder) {
  switch (outcome) {
    case SharedLogFolderOutcome::kFound: return;
    case SharedLogFolderOutcome::kNoHost:
      throw Error(
          Sjis("Tarvello 97本体フォルダが見つかりません (--host DIR または --log-folder DIR で指定してください)"));
    case SharedLogFolderOutcome::kGlobalDatMissing: throw AlreadyReported();
    case SharedLogFolderOutcome::kUnreachable:
      throw Error(Sjis("Global.Datの示すログフォルダが見つかりません: ") + DiskNameToCp932(hostFolder));
  }
}

std::unique_ptr<ProgramModel> OpenModel(const CommandContext& context) {
  static NoFolderBrowser noFolderBrowser;
  const CliOptions& options = context.options;
  auto model = std::make_unique<ProgramModel>(context.platform, noFolderBrowser);
  if (!options.hostFolder && !options.logFolder) {
    RequireLogFolder(model->StartUp({}), model->HostFolder());
    return model;
  }
  model->StartUp({}, HostSearch::kNone);
  std::string hostFolder = options.hostFolder ? ExistingFolder(context.platform.files, *options.hostFolder) : "";
  if (!options.logFolder) {
    RequireLogFolder(model->ChooseHostFolder(hostFolder), hostFolder);
    return model;
  }
  std::string logFolder = ExistingFolder(context.platform.files, *options.logFolder);
  if (!hostFolder.empty()) model->SetHostFolder(hostFolder);
  model->SetPersonalFolderText(logFolder);
  model->ChangeLogFolderChoice(LogFolderChoice::kPersonal);
  return model;
}

}  // namespace

// The -o file is refused before any work when it lies in the store's folders.
std::unique_ptr<ProgramModel> OpenStore(const CommandContext& context) {
  auto model = OpenModel(context);
  if (context.options.outputPath) {
    const std::string refusal = HostFoldersRefusal(*context.options.outputPath, model->ReadOnlyFolders());
    if (!refusal.empty()) throw Error(DiskNameToCp932(*context.options.outputPath) + ": " + refusal);
  }
  return model;
}

}  // namespace tessik

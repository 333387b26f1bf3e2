#include "app/report_save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "app/app_fonts.h"
#include "app/app_prompts.h"
#include "app/qt_text.h"
#include "model/save_target.h"
#include "platform/file_system.h"
#include "widgets/text_open_dialog.h"

namespace tessik {

void SetUpReportSaveDialog(TTextSaveDialog& dialog, const std::string& filter) {
  dialog.SetDefaultExt("TXT");
  dialog.SetFilter(filter);
  dialog.SetAutoExtChange(false);
  dialog.SetPreview(true);
  dialog.SetPaneFont(FixedPitchFont());
  dialog.OnTypeChange = [&dialog](QObject*) { SaveDialog1TypeChange(dialog); };
}

void SaveDialog1TypeChange(TTextSaveDialog& dialog) {
  switch (dialog.FilterIndex()) {
    case 1: dialog.SetDefaultExt("TXT"); break;
    case 2: dialog.SetDefaultExt("LST"); break;
    case 3: dialog.SetDefaultExt("LOG"); break;
    case 5: dialog.SetDefaultExt("CSV"); break;
    default: dialog.SetDefaultExt(""); break;
  }
}

std::string DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return AsFolder(ToNative(!documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath()));
}

bool AskReportFileName(AppPrompts& prompts, TTextSaveDialog& dialog, const std::vector<std::string>& readOnlyFolders,
                       QWidget* parent, std::string& fileName) {
  const std::string last = dialog.FileName();
  dialog.SetInitialDir(SaveStartFolder(last, readOnlyFolders, DocumentsFolder()));
  dialog.SetFileName(OfferedSaveName(last, readOnlyFolders));
  dialog.OnCanClose = [&prompts, &dialog, readOnlyFolders](QObject*, bool& canClose) {
    const SaveCheck check = CheckSaveTarget(dialog.FileName(), readOnlyFolders);
    switch (check.verdict) {
      case SaveVerdict::kWrite: canClose = true; break;
      case SaveVerdict::kAskToReplace:
        prompts.Beep(Sound::Exclamation);
        canClose = prompts.ConfirmReplace(dialog.Dialog() ? dialog.Dialog()->windowTitle() : QString(),
                                          FromCp932(check.message));
        break;
      case SaveVerdict::kRefuse:
        prompts.Beep(Sound::Default);
        prompts.ShowMessage(FromCp932(check.message));
        canClose = false;
        break;
    }
  };
  if (!prompts.RunSaveDialog(dialog, parent)) return false;
  fileName = dialog.FileName();
  return !fileName.empty();
}

}  // namespace tessik

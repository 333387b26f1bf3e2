#include "app/report_save_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/app_fonts.h"
#include "app/app_prompts.h"
#include "app/qt_text.h"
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

std::string ReportStartFolder(const TTextSaveDialog& dialog, const std::string& programFolder) {
  std::string last = dialog.FileName();
  if (!last.empty()) return AsFolder(ToNative(QFileInfo(FromNative(last)).absolutePath()));
  if (QFileInfo(FromNative(programFolder)).isWritable()) return programFolder;
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = QDir::homePath();
  return AsFolder(ToNative(documents));
}

bool AskReportFileName(AppPrompts& prompts, TTextSaveDialog& dialog, const std::string& programFolder, QWidget* parent,
                       std::string& fileName) {
  dialog.SetInitialDir(ReportStartFolder(dialog, programFolder));
  if (!prompts.RunSaveDialog(dialog, parent)) return false;
  fileName = dialog.FileName();
  return !fileName.empty();
}

}  // namespace tessik

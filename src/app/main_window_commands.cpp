// The commands of the menu and the buttons that belong to the main window:
// the detail of one room log, the version, the exit and the help file.

#include <QFileDialog>
#include <QTreeWidget>

#include "app/app_prompts.h"
#include "app/background_work.h"
#include "app/detail_window.h"
#include "app/main_window.h"
#include "app/modal_windows.h"
#include "app/qt_text.h"
#include "app/report_commands.h"
#include "model/room_detail_command.h"
#include "tessik_version.h"

namespace tessik {

void TForm1::BitBtn1Click() { ShowDetailInformation(); }

// Analyses the selected room log and shows the report in the detail window.
// The busy cursor and the status text go away on every path.
void TForm1::ShowDetailInformation() {
  const CommandCheck check = CheckRoomDetail(model_);
  if (!check.goAhead && !check.message.status.empty()) ShowStatusText(FromCp932(check.message.status));
  if (!Proceed(check, platform_.notifier)) return;
  ShowDetailInformationOf(RoomDetailInputOf(model_));
}

void TForm1::ShowDetailInformationOf(const RoomDetailInput& input, QWidget* over) {
  if (!form2_.Given() || input.path.empty()) return;
  std::optional<RoomDetail> detail;
  try {
    detail = work_->Run<RoomDetail>([&](const CollectionRun& run, const ProgressCallback& progress) {
      return AnalyseRoomDetail(platform_.files, input, progress, run);
    });
  } catch (...) {
    ShowStatusText({});
    throw;
  }
  if (!detail) return;  // stopped
  // The analysis is done: its text leaves the status bar as the window shows.
  ShowStatusText({});
  TForm2* form2 = form2_.Get();
  QWidget& owner = over != nullptr ? *over->window() : *this;
  CentreOver(*form2, owner);
  form2->Fill(FromNative(detail->filePath), FromCp932(detail->roomName), detail->reportLines);
  ShowAbove(*form2, owner);
  form2->exec();
  ShowAbove(*form2, *this);
  ShowStatusText({});
  work_->ShowCacheNotice();
}

void TForm1::Version1Click() {
  prompts_.ShowMessage(QStringLiteral("Tessik Version " TESSIK_VERSION "\n") + windowTitle());
}

void TForm1::Exit1Click() { close(); }

// The help file in its folder (beside the executable in the build folder),
// opened with the desktop's application for it; when it is missing, the user
// may look for it.
void TForm1::TessikTXT1Click() {
  std::string help = platform_.files.FindFile(helpFolder_, "Tessik.TXT");
  if (!help.empty()) {
    prompts_.OpenWithDesktop(FromNative(help));
    return;
  }
  QString expected = FromNative(AsFolder(helpFolder_)) + QStringLiteral("Tessik.TXT");
  prompts_.Beep(Sound::Question);
  bool search = prompts_.ConfirmWarning(QStringLiteral("警告"),
                                        expected + QStringLiteral("が見つかりません\n自分でTessik.TXTを探しますか？"));
  if (!search) return;
  QFileDialog* dialog = OpenDialog();
  dialog->setDirectory(FromNative(helpFolder_));
  QString chosen = prompts_.RunOpenDialog(*dialog);
  if (!chosen.isEmpty()) prompts_.OpenWithDesktop(chosen);
}

// File type 1 (text files) adds "TXT" to a name typed without extension.
void TForm1::OpenDialog1TypeChange(int filterIndex) {
  OpenDialog()->setDefaultSuffix(filterIndex == 1 ? QStringLiteral("TXT") : QString());
}

}  // namespace tessik

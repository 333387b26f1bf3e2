#include "app/report_commands.h"

#include <QStatusBar>
#include <QWindow>

#include "app/app_prompts.h"
#include "app/busy_cursor.h"
#include "app/condition_dialog.h"
#include "app/detail_list_window.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/report_save_dialog.h"
#include "app/status_progress.h"
#include "reports/compaction_reports.h"
#include "reports/detail_collection.h"
#include "reports/report_file.h"
#include "reports/report_messages.h"
#include "text/codec.h"
#include "widgets/text_open_dialog.h"

namespace tessik {

// Outer edges included, halves truncated toward zero. A window never shown
// yet has no frame: it gets one like the owner's.
void CentreOver(QWidget& window, const QWidget& owner) {
  QRect outer = owner.frameGeometry();
  QSize size =
      window.windowHandle() != nullptr ? window.frameGeometry().size() : window.size() + outer.size() - owner.size();
  window.move(outer.left() + (outer.width() - size.width()) / 2, outer.top() + (outer.height() - size.height()) / 2);
}

ReportCommands::ReportCommands(TForm1& mainWindow, AppPrompts& prompts, const Platform& platform,
                               std::string executableFolder)
    : main_(mainWindow), prompts_(prompts), platform_(platform), executableFolder_(std::move(executableFolder)) {
  SaveDialog1 = new TTextSaveDialog(&main_);
  SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
  static const std::string filter =
      Sjis("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.TXT|ﾘｽﾄﾌｧｲﾙ(*.LST)|*.LST|ﾛｸﾞﾌｧｲﾙ(*.LOG)|*.Log|全てのﾌｧｲﾙ(*.*)|*.*");
  SetUpReportSaveDialog(*SaveDialog1, filter);
  ProgressBar = AddProgressBar(*main_.statusBar());
}

void ReportCommands::UseWindows(TForm3* detailList, TForm4* conditions) {
  form3_ = detailList;
  form4_ = conditions;
}

void ReportCommands::ShowStatusText(const QString& text) {
  main_.statusBar()->showMessage(text);
  main_.statusBar()->repaint();
}

bool ReportCommands::AnyForumChecked() const {
  for (const auto& forum : main_.ForumEntries())
    if (forum.Checked) return true;
  return false;
}

void ReportCommands::SaveAs1Click() {
  const std::string& forum = main_.CurrentForum();
  if (forum.empty()) {
    prompts_.ShowMessage(FromCp932(NoForumSelectedMessage()));
    return;
  }
  std::string fileName;
  if (!AskReportFileName(prompts_, *SaveDialog1, executableFolder_, &main_, fileName)) return;
  WriteReportFile(fileName, RoomListReportLines(forum, main_.RoomEntries()));
}

void ReportCommands::A1Click() {
  if (!AnyForumChecked()) {
    prompts_.ShowMessage(FromCp932(NoForumCheckedMessage()));
    return;
  }
  std::string fileName;
  if (!AskReportFileName(prompts_, *SaveDialog1, executableFolder_, &main_, fileName)) return;
  try {
    BusyCursor busy;
    main_.repaint();
    StatusProgress progress(*main_.statusBar(), *ProgressBar);
    WriteReportFile(fileName, CheckedForumsReportLines(platform_.files, main_.LogFolder(), main_.ForumEntries(),
                                                       platform_.clock.Now(), progress.Callback()));
  } catch (...) {
    ShowStatusText({});
    throw;
  }
  ShowStatusText({});
  prompts_.Beep(Sound::Default);
  // The file name and "  に出力しました" on two lines; a message box breaks lines at "\n".
  prompts_.ShowMessage(FromNative(fileName) +
                       FromCp932(ReportWrittenMessage({})).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void ReportCommands::BitBtn3Click() {
  static const std::string collecting = Sjis("のﾛｸﾞﾌｧｲﾙの詳細情報を取得中 ");
  static const std::string showing = Sjis("の情報表示...");
  const std::string forum = main_.CurrentForum();
  if (forum.empty()) {
    prompts_.Beep(Sound::Exclamation);
    prompts_.ShowMessage(FromCp932(NoDisplayedForumMessage()));
    return;
  }
  if (main_.RoomEntries().empty() || form3_ == nullptr) return;

  ShowStatusText(FromCp932(forum + collecting));
  std::vector<DetailRow> rows;
  try {
    BusyCursor busy;
    form3_->Clear();
    StatusProgress progress(*main_.statusBar(), *ProgressBar);
    rows = CollectForumDetails(platform_.files, forum, main_.RoomEntries(), progress.Callback());
  } catch (...) {
    ShowStatusText({});
    throw;
  }
  ShowStatusText(FromCp932(forum + showing));

  form3_->SetDirection(SortDirection::kAscending);
  form3_->AddRows(std::move(rows));
  CentreOver(*form3_, main_);
  form3_->SetCaption(forum);
  form3_->exec();
  ShowStatusText({});
}

void ReportCommands::J1Click() {
  if (!AnyForumChecked()) {
    prompts_.ShowMessage(FromCp932(NoForumCheckedMessage()));
    return;
  }
  if (form3_ == nullptr || form4_ == nullptr) return;
  CentreOver(*form4_, main_);
  form4_->SetFreshValues(platform_.clock.Now());
  if (form4_->exec() != QDialog::Accepted) return;
  if (!form4_->AnyConditionChecked()) {
    prompts_.ShowMessage(FromCp932(NoConditionMessage()));
    return;
  }
  DetailConditions conditions = form4_->Conditions();

  form3_->SetCaption({});
  form3_->Clear();
  ShowStatusText({});
  DetailCollection collection;
  try {
    BusyCursor busy;
    main_.repaint();
    StatusProgress progress(*main_.statusBar(), *ProgressBar);
    collection = CollectDetailsByConditions(platform_.files, main_.LogFolder(), main_.ForumEntries(), conditions,
                                            progress.Callback());
  } catch (...) {
    ShowStatusText({});
    throw;
  }
  ShowStatusText({});

  form3_->SetCaption(collection.caption);
  form3_->AddRows(std::move(collection.rows));
  CentreOver(*form3_, main_);
  form3_->exec();
}

}  // namespace tessik

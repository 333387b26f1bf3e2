#include "app/report_commands.h"

#include <QStatusBar>
#include <QWindow>

#include "app/app_error_handler.h"
#include "app/app_prompts.h"
#include "app/background_work.h"
#include "app/condition_dialog.h"
#include "app/detail_list_window.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/report_save_dialog.h"
#include "model/compaction_date_commands.h"
#include "model/condition_fields.h"
#include "model/detail_list_commands.h"
#include "model/program_model.h"
#include "platform/errors.h"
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

ReportCommands::ReportCommands(TForm1& mainWindow, AppPrompts& prompts, const Platform& platform, BackgroundWork& work)
    : main_(mainWindow), prompts_(prompts), platform_(platform), work_(work) {
  SaveDialog1 = new TTextSaveDialog(&main_);
  SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
  static const std::string filter =
      Sjis("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.TXT|ﾘｽﾄﾌｧｲﾙ(*.LST)|*.LST|ﾛｸﾞﾌｧｲﾙ(*.LOG)|*.Log|全てのﾌｧｲﾙ(*.*)|*.*");
  SetUpReportSaveDialog(*SaveDialog1, filter);
}

void ReportCommands::UseWindows(OnFirstUse<TForm3> detailList, OnFirstUse<TForm4> conditions) {
  form3_ = std::move(detailList);
  form4_ = std::move(conditions);
}

// Painted with the rest of the window: the long parts run while the window's
// events go on, and a list is shown sooner without a painting first.
void ReportCommands::ShowStatusText(const QString& text) { main_.statusBar()->showMessage(text); }

void ReportCommands::ShowLogsLeftOut() {
  std::string texts;
  for (const std::string& text : work_.TakeLogsLeftOut()) texts += (texts.empty() ? "" : "\n") + text;
  if (!texts.empty()) ShowApplicationError(prompts_, Error(texts));
}

void ReportCommands::SaveAs1Click() {
  const ProgramModel& model = main_.Model();
  if (!Proceed(CheckRoomListReport(model), platform_.notifier)) return;
  std::string fileName;
  if (!AskReportFileName(prompts_, *SaveDialog1, model.ReadOnlyFolders(), &main_, fileName)) return;
  WriteReportFile(fileName, BuildRoomListReport(RoomListReportInputOf(model)));
}

void ReportCommands::A1Click() {
  const ProgramModel& model = main_.Model();
  if (!Proceed(CheckCheckedForumsReport(model), platform_.notifier)) return;
  std::string fileName;
  if (!AskReportFileName(prompts_, *SaveDialog1, model.ReadOnlyFolders(), &main_, fileName)) return;
  const CheckedForumsReportInput input = CheckedForumsReportInputOf(model, platform_.clock.Now());
  std::optional<std::vector<std::string>> lines;
  try {
    lines = work_.Run<std::vector<std::string>>([&](const CollectionRun& run, const ProgressCallback& progress) {
      return BuildCheckedForumsReport(platform_.files, input, progress, run);
    });
    if (lines) WriteReportFile(fileName, *lines);
  } catch (...) {
    ShowStatusText({});
    throw;
  }
  if (!lines) return;  // stopped: no file written
  ShowStatusText({});
  prompts_.Beep(Sound::Default);
  // The file name and "  に出力しました" on two lines; a message box breaks lines at "\n".
  prompts_.ShowMessage(FromNative(fileName) +
                       FromCp932(ReportWrittenMessage({})).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  work_.ShowCacheNotice();
}

void ReportCommands::BitBtn3Click() {
  const ProgramModel& model = main_.Model();
  if (!Proceed(CheckForumDetails(model), platform_.notifier) || !form3_.Given()) return;
  const ForumDetailsInput input = ForumDetailsInputOf(model);

  ShowStatusText(FromCp932(ForumDetailsCollectingText(input)));
  std::optional<std::vector<DetailRow>> rows;
  try {
    rows = work_.Run<std::vector<DetailRow>>([&](const CollectionRun& run, const ProgressCallback& progress) {
      return CollectShownForumDetails(platform_.files, input, progress, run);
    });
  } catch (...) {
    ShowStatusText({});
    throw;
  }
  if (!rows) return;  // stopped: the list stays as it was
  ShowStatusText(FromCp932(ForumDetailsShowingText(input)));
  ShowLogsLeftOut();

  TForm3* form3 = form3_.Get();
  form3->Clear();
  form3->SetDirection(SortDirection::kAscending);
  form3->AddRows(std::move(*rows));
  CentreOver(*form3, main_);
  form3->SetCaption(input.currentForum);
  form3->exec();
  ShowStatusText({});
  work_.ShowCacheNotice();
}

void ReportCommands::J1Click() {
  const ProgramModel& model = main_.Model();
  if (!Proceed(CheckDetailsByConditions(model), platform_.notifier)) return;
  if (!form3_.Given() || !form4_.Given()) return;
  TForm4* form4 = form4_.Get();
  CentreOver(*form4, main_);
  form4->SetFreshValues(platform_.clock.Now());
  if (form4->exec() != QDialog::Accepted) return;
  ConditionFields fields = form4->Fields();
  if (!Proceed(CheckConditionChosen(fields.AnyChecked()), platform_.notifier)) return;
  const DetailsByConditionsInput input = DetailsByConditionsInputOf(model, ReadConditions(fields));

  ShowStatusText({});
  std::optional<DetailCollection> collection;
  try {
    collection = work_.Run<DetailCollection>([&](const CollectionRun& run, const ProgressCallback& progress) {
      return CollectCheckedForumDetails(platform_.files, input, progress, run);
    });
  } catch (...) {
    ShowStatusText({});
    throw;
  }
  if (!collection) return;  // stopped: the list stays as it was
  // An empty list says why, and the word stays after it closes.
  ShowStatusText(collection->rows.empty() ? FromCp932(NoLogMatchesMessage()) : QString());
  ShowLogsLeftOut();

  TForm3* form3 = form3_.Get();
  form3->SetCaption(collection->caption);
  form3->Clear();
  form3->AddRows(std::move(collection->rows));
  CentreOver(*form3, main_);
  form3->exec();
  work_.ShowCacheNotice();
}

}  // namespace tessik

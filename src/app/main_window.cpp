// The main window's life: start-up with the settings and the host search,
// the first showing, and the settings written back at exit.

#include "app/main_window.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <limits>

#include "app/app_error_handler.h"
#include "app/app_prompts.h"
#include "app/background_work.h"
#include "app/detail_list_window.h"
#include "app/qt_text.h"
#include "app/report_commands.h"
#include "settings/settings_file.h"
#include "text/codec.h"
#include "widgets/check_list_view.h"
#include "widgets/single_instance.h"
#include "widgets/widget_error_report.h"
#include "widgets/widget_sound.h"

namespace tessik {
namespace {

int ToPixels(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

TForm1::TForm1(const MainWindowSetup& setup)
    : prompts_(setup.prompts),
      platform_(setup.platform),
      executableFolder_(setup.executableFolder),
      helpFolder_(setup.helpFolder.empty() ? setup.executableFolder : setup.helpFolder),
      settingsPath_(setup.settingsPath),
      folderBrowser_(setup.prompts),
      model_(setup.platform, folderBrowser_, this) {
  BuildWindow();
  work_ = new BackgroundWork(*this);
  reports_ = std::make_unique<ReportCommands>(*this, prompts_, platform_, *work_);
  // The fields' refusal beeps and errors show through the program's prompts.
  SetWidgetBeep([this] { prompts_.Beep(Sound::Default); });
  SetWidgetErrorReport([this](QWidget*, const QString& text) { prompts_.ShowError(text); });
  // The single-instance guard joins the window while its components are
  // built: a later copy brings the first one's window forward and ends.
  if (!setup.singleInstanceName.empty()) {
    SingleInstance1 = new TSingleInstance(this);
    SingleInstance1->setObjectName(QStringLiteral("SingleInstance1"));
    SingleInstance1->SetUniqueName(setup.singleInstanceName);
    SingleInstance1->SetDupInstAction(diActivateFirst);
    SingleInstance1->SetErrorMessage(Sjis("すでに起動されています"));
    SingleInstance1->Loaded();
  }
  FormCreate();
}

TForm1::~TForm1() {
  // The lists' rows go with the window: no hint is refreshed for them.
  for (ReportListView* list : {static_cast<ReportListView*>(ListView1), ListView2})
    disconnect(list->model(), nullptr, this, nullptr);
  FormDestroy();
  SetWidgetBeep({});
  SetWidgetErrorReport({});
}

void TForm1::UseReportWindows(TForm3* detailList, TForm4* conditions) {
  if (detailList != nullptr) OpenDetailsFrom(*detailList);
  reports_->UseWindows(OnFirstUse<TForm3>(detailList), OnFirstUse<TForm4>(conditions));
}

void TForm1::UseReportWindows(std::function<TForm3*()> makeDetailList, std::function<TForm4*()> makeConditions) {
  std::function<TForm3*()> make;
  if (makeDetailList)
    make = [this, makeDetailList = std::move(makeDetailList)] {
      TForm3* detailList = makeDetailList();
      if (detailList != nullptr) OpenDetailsFrom(*detailList);
      return detailList;
    };
  reports_->UseWindows(OnFirstUse<TForm3>(std::move(make)), OnFirstUse<TForm4>(std::move(makeConditions)));
}

// The space map opens a log's detail window from the list, over the map; the
// list's and the map's saves keep out of the host's folders as the main
// window's do.
void TForm1::OpenDetailsFrom(TForm3& detailList) {
  detailList.OnShowLogDetail = [this](const DetailRow& log, QWidget* over) {
    ShowDetailInformationOf({log.Path, log.RoomName, log.LastCompaction}, over);
  };
  detailList.ReadOnlyFolders = [this] { return model_.ReadOnlyFolders(); };
}

void TForm1::SaveAs1Click() {
  RunCommand(prompts_, [&] { reports_->SaveAs1Click(); });
}

void TForm1::A1Click() {
  RunCommand(prompts_, [&] { reports_->A1Click(); });
}

void TForm1::BitBtn3Click() {
  RunCommand(prompts_, [&] { reports_->BitBtn3Click(); });
}

void TForm1::J1Click() {
  RunCommand(prompts_, [&] { reports_->J1Click(); });
}

void TForm1::Run(void (TForm1::*handler)()) {
  RunCommand(prompts_, [&] { (this->*handler)(); });
}

// The window at its stored place, then the program's start-up. Hints reach
// the status bar through event(), as ShowHint.
void TForm1::FormCreate() {
  AppSettings settings = ReadSettings(settingsPath_);
  // TOP and LEFT are the frame's top-left corner: move() takes them so on a
  // window not shown yet.
  move(ToPixels(settings.left), ToPixels(settings.top));
  RunCommand(prompts_, [&] { model_.StartUp(settings); });
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

// Both sort choices of the room list start on their first item.
void TForm1::FormShow() {
  RunCommand(prompts_, [&] { model_.SetRoomSort(RoomSortKey::FileName, SortDirection::kAscending); });
}

// The frame's corner as the window system has it now: the widget's own idea
// of its frame can lag behind the window manager's first placing.
void TForm1::closeEvent(QCloseEvent* event) {
  if (QWindow* handle = windowHandle(); handle != nullptr && isVisible()) closedAt_ = handle->framePosition();
  QMainWindow::closeEvent(event);
}

void TForm1::FormDestroy() {
  if (settingsWritten_) return;
  settingsWritten_ = true;
  const QPoint corner = closedAt_.value_or(pos());
  AppSettings settings = model_.SettingsToWrite(corner.y(), corner.x());
  RunCommand(prompts_, [&] { WriteSettings(settingsPath_, settings); });
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

// The current long hint goes to the status bar.
void TForm1::ShowHint(const QString& hint) { StatusBar1->showMessage(hint); }

void TForm1::ShowStatusText(const QString& text) {
  StatusBar1->showMessage(text);
  StatusBar1->repaint();
}

}  // namespace tessik

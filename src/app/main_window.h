#pragma once
// The main window: the choice of host folder and log folder, the forum and
// PATIO list of the current log folder with its check marks, the conference-
// room list of the selected forum, and the commands of the menu and buttons.
// It shows the program's model and passes the user's acts on to it.

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_platform.h"
#include "app/on_first_use.h"
#include "hoststore/forum_entry.h"
#include "model/program_model.h"
#include "model/program_view.h"
#include "model/room_detail_command.h"
#include "platform/services.h"
#include "roomlogs/room_list.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QFileDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace tessik {

class AppPrompts;
class BackgroundWork;
class CheckListView;
class ForumItem;
class ReportCommands;
class ReportListView;
class TForm2;
class TForm3;
class TForm4;
class TSingleInstance;

// What the main window runs on.
struct MainWindowSetup {
  AppPrompts& prompts;
  const Platform& platform;  // its notifier shows through the prompts
  // Native, ending with "/": the help file's folder unless helpFolder names
  // another.
  std::string executableFolder;
  std::string settingsPath;  // native path of the settings file
  // The single-instance guard's name ("Ytiby6179" for the program); empty
  // lets every copy run.
  std::string singleInstanceName = {};
  std::string helpFolder = {};  // native, ending with "/": the folder of "Tessik.TXT"
};

class TForm1 : public QMainWindow, private ProgramView {
  Q_OBJECT
 public:
  // Builds the window and runs FormCreate: the settings, the host search and
  // the forum list.
  explicit TForm1(const MainWindowSetup& setup);
  // Runs FormDestroy: the settings are written back.
  ~TForm1() override;

  // The detail information window, made already or by `make` when first
  // needed.
  void UseDetailWindow(TForm2* form) { form2_ = OnFirstUse<TForm2>(form); }
  void UseDetailWindow(std::function<TForm2*()> make) { form2_ = OnFirstUse<TForm2>(std::move(make)); }
  // The detail list window and the condition dialog, the same way.
  void UseReportWindows(TForm3* detailList, TForm4* conditions);
  void UseReportWindows(std::function<TForm3*()> makeDetailList, std::function<TForm4*()> makeConditions);

  // The program's state that the window shows.
  const ProgramModel& Model() const { return model_; }

  // The program-wide values.
  const std::string& HostFolder() const { return model_.HostFolder(); }
  const std::string& LogFolder() const { return model_.LogFolder(); }
  const std::string& SharedLogFolder() const { return model_.SharedLogFolder(); }
  const std::string& CurrentForum() const { return model_.CurrentForum(); }
  bool ForumSortAscending() const { return model_.ForumSortAscending(); }
  bool ForumChangeEnabled() const { return model_.ForumChangeEnabled(); }

  // The rows of the two lists as they are shown.
  const std::vector<ForumEntry>& ForumEntries() const { return model_.Forums().Entries(); }
  const std::vector<RoomLogEntry>& RoomEntries() const { return model_.Rooms().Rows(); }
  int64_t CheckedForumCount() const { return model_.ShownCheckedCount(); }

  // The handlers; each one runs to its end, and an error that it does not
  // expect reaches the application's error handler.
  void Button1Click();
  void ComboBox1Change();
  void Button2Click();
  void BitBtn1Click();
  void ListView1ColumnClick(int column);
  void Version1Click();
  void Exit1Click();
  void TessikTXT1Click();
  void OpenDialog1TypeChange(int filterIndex);

  // The analysis of the selected room log, shown in the detail window.
  void ShowDetailInformation();
  // The same for any log, shown with its room name and last compaction as a
  // list shows them: the space map's double click, which has the detail
  // window open over the map (`over`) instead of over the main window.
  void ShowDetailInformationOf(const RoomDetailInput& log, QWidget* over = nullptr);

  // Where the long commands run, with the status bar's progress and "中止".
  BackgroundWork& Work() const { return *work_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  // The report commands: the compaction dates of the shown forum and of all
  // checked forums, and the detail lists of the shown forum and under
  // conditions (report_commands.cpp does their work).
  void SaveAs1Click();
  void A1Click();
  void BitBtn3Click();
  void J1Click();

 private:
  // Building the window (main_window_layout.cpp).
  void BuildWindow();
  void BuildTopRow(QWidget* client);
  void BuildPanel(QWidget* client);
  void BuildMenu();
  // OpenDialog1, made on first use.
  QFileDialog* OpenDialog();
  void ConnectHandlers();
  void Run(void (TForm1::*handler)());

  // Start-up and exit (main_window.cpp).
  void FormCreate();
  void FormShow();
  void FormDestroy();
  void ShowHint(const QString& hint);

  // The host folder and the log folder as the model holds them (main_window_folders.cpp).
  void FoldersChanged() override;
  void CountPanelChanged() override;
  void PersonalFolderEdited(const QString& text);

  // The two lists (main_window_lists.cpp).
  ForumItem* ForumAt(int row) const;
  // A row's check mark (the row's item) or the selection (none) changed.
  void ListView1Change(QTreeWidgetItem* checkedItem);
  void ListView1KeyDown(int key);
  void ListView1MouseMove(const QPoint& viewportPos);
  void ListView2Change();
  void ListView2KeyDown(int key);
  void ListView2MouseMove(const QPoint& viewportPos);
  void ListView2DblClick();
  void RadioGroup1Click();
  void SetListHint(QWidget* list, const QString& hint);
  void ScrollToSelectedForum();
  // The lists as the model holds them.
  void ForumListChanged() override;
  void ForumChecksChanged() override;
  void RoomListChanged() override;
  void ShownForumChanged() override;
  void SelectedRoomChanged() override;
  // A list's hint after its rows were rebuilt (main_window_list_hints.cpp).
  void RefreshListHint(QTreeWidget* list, void (TForm1::*mouseMove)(const QPoint&));

  // The commands (main_window_commands.cpp).
  void OpenDetailsFrom(TForm3& detailList);
  void ShowStatusText(const QString& text);

  AppPrompts& prompts_;
  const Platform& platform_;
  std::string executableFolder_;
  std::string helpFolder_;
  std::string settingsPath_;
  OnFirstUse<TForm2> form2_;
  BackgroundWork* work_ = nullptr;  // a child of the window
  std::unique_ptr<ReportCommands> reports_;
  bool settingsWritten_ = false;
  PromptsFolderBrowser folderBrowser_;
  ProgramModel model_;
  // The frame's top-left corner when the window was last closed on screen.
  std::optional<QPoint> closedAt_;

  // Controls, named as on the form.
  QFrame* Bevel1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* StaticText1 = nullptr;
  QPushButton* Button1 = nullptr;
  QFrame* Panel1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button2 = nullptr;
  QLabel* StaticText2 = nullptr;
  QLabel* StaticText3 = nullptr;
  CheckListView* ListView1 = nullptr;
  ReportListView* ListView2 = nullptr;
  QLabel* Panel2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QGroupBox* RadioGroup2 = nullptr;
  QButtonGroup* RadioGroup2Items = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* RadioGroup1Items = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QFileDialog* OpenDialog1 = nullptr;
  TSingleInstance* SingleInstance1 = nullptr;

  QAction* TarvelloEXE1 = nullptr;
  QAction* I1 = nullptr;
  QAction* N4 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* A1 = nullptr;
  QAction* J1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* TessikTXT1 = nullptr;
  QAction* Version1 = nullptr;
};

}  // namespace tessik

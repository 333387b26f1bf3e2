#pragma once
// The main window: the choice of host folder and log folder, the forum and
// PATIO list of the current log folder with its check marks, the conference-
// room list of the selected forum, and the commands of the menu and buttons.

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hoststore/forum_entry.h"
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

namespace tessik {

class AppPrompts;
class CheckListView;
class ForumItem;
class ReportCommands;
class TForm2;
class TForm3;
class TForm4;
class TSingleInstance;

// What the main window runs on.
struct MainWindowSetup {
  AppPrompts& prompts;
  const Platform& platform;      // its notifier shows through the prompts
  std::string executableFolder;  // native, ending with "/": the help file's folder
  std::string settingsPath;      // native path of the settings file
  // The single-instance guard's name ("Ytiby6179" for the program); empty
  // lets every copy run.
  std::string singleInstanceName = {};
};

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // Builds the window and runs FormCreate: the settings, the host search and
  // the forum list.
  explicit TForm1(const MainWindowSetup& setup);
  // Runs FormDestroy: the settings are written back.
  ~TForm1() override;

  // The detail information window, created after this one.
  void UseDetailWindow(TForm2* form) { form2_ = form; }
  // The detail list window and the condition dialog, created after the detail window.
  void UseReportWindows(TForm3* detailList, TForm4* conditions);

  // The program-wide values.
  const std::string& HostFolder() const { return hostFolder_; }
  const std::string& LogFolder() const { return logFolder_; }
  const std::string& SharedLogFolder() const { return sharedLogFolder_; }
  const std::string& CurrentForum() const { return currentForum_; }
  bool ForumSortAscending() const { return forumSortAscending_; }
  bool ForumChangeEnabled() const { return forumChangeEnabled_; }

  // The rows of the two lists as they are shown.
  std::vector<ForumEntry> ForumEntries() const;
  const std::vector<RoomLogEntry>& RoomEntries() const { return rooms_; }
  int64_t CheckedForumCount() const { return checkedCount_; }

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

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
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
  void BuildOpenDialog();
  void ConnectHandlers();
  void Run(void (TForm1::*handler)());

  // Start-up and exit (main_window.cpp).
  void FormCreate();
  void FormShow();
  void FormDestroy();
  void ShowHint(const QString& hint);

  // Host and log folder (main_window_folders.cpp).
  std::string SelectFolder();
  void ScanForums();
  void SetCountPanel(int64_t checked, int64_t total);
  int64_t CountChecked() const;
  void EmptyForumList();
  void SelectLogFolderChoice(int index);

  // The two lists (main_window_lists.cpp).
  ForumItem* ForumAt(int row) const;
  ForumItem* SelectedForum() const;
  void ListView1Change();
  void ListView1KeyDown(int key);
  void ListView1MouseMove(const QPoint& viewportPos);
  void SortForumList();
  void LoadRoomList();
  void ShowRooms(const std::string& selectedFileName);
  void EmptyRoomList();
  const RoomLogEntry* SelectedRoom() const;
  void ListView2Change();
  void ListView2KeyDown(int key);
  void ListView2MouseMove(const QPoint& viewportPos);
  void ListView2DblClick();
  void RadioGroup1Click();
  void SortRooms();
  void SetListHint(QWidget* list, const QString& hint);

  // The commands (main_window_commands.cpp).
  void PlaceOverMainWindow(QWidget* window) const;
  void ShowStatusText(const QString& text);

  AppPrompts& prompts_;
  const Platform& platform_;
  std::string executableFolder_;
  std::string settingsPath_;
  TForm2* form2_ = nullptr;
  std::unique_ptr<ReportCommands> reports_;
  bool settingsWritten_ = false;

  std::string hostFolder_;
  std::string logFolder_;
  std::string sharedLogFolder_;
  std::string currentForum_;
  bool forumSortAscending_ = true;
  bool forumChangeEnabled_ = false;
  int64_t checkedCount_ = 0;
  std::vector<RoomLogEntry> rooms_;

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
  QTreeWidget* ListView2 = nullptr;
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

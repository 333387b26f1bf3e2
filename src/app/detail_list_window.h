#pragma once
// The detail list window: the rows of the last bulk collection, sorted by one
// of six keys in either direction, with a floating hint naming the row under
// the pointer and a save of the list as a report. Created once, filled and
// shown modally by the collections. It shows its list's model and passes the
// user's acts on to it.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "app/report_save_dialog.h"
#include "model/detail_list.h"
#include "platform/services.h"
#include "reports/detail_row.h"
#include "reports/detail_sort.h"
#include "text/sort_direction.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tessik {

class AppPrompts;
class THintWindow;
class TSpaceMapForm;
class TTextSaveDialog;

// What the report windows run on.
struct ReportWindowSetup {
  AppPrompts& prompts;  // errors of a save
  const Clock& clock;   // the time stamp of a saved report
};

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(const ReportWindowSetup& setup, QWidget* parent = nullptr);
  ~TForm3() override;

  // Filled by the collections.
  void Clear();
  void AddRows(std::vector<DetailRow> rows);
  // The caption (CP932): a forum's folder, or the checked forums' folders.
  void SetCaption(const std::string& cp932);
  const std::string& Caption() const { return list_.Caption(); }
  // The selected item of RadioGroup1: 0 ascending, 1 descending.
  SortDirection Direction() const { return list_.Direction(); }
  void SetDirection(SortDirection direction);

  DetailOrderKey DetailSortKey() const { return list_.SortKey(); }
  // The rows in display order.
  const std::vector<DetailRow>& Rows() const { return list_.Rows(); }

  // The handlers.
  void FormShow();
  void ListView1ColumnClick(int column);
  void RadioGroup1Click();
  void ComboBox1Change(int index);
  void BitBtn2Click();
  void ListView1MouseMove(const QPoint& viewportPos, const QPoint& globalPos);
  void FormMouseMove();
  // "マップ(&M)": the map of the rows shown, in a window of its own.
  void BitBtn3Click();

  // Selects the row of a log (the same path and label) and brings it into view.
  void SelectLog(const DetailRow& log);
  // Opens the detail window of a log over the window asking (the map); set by
  // the main window.
  std::function<void(const DetailRow&, QWidget* over)> OnShowLogDetail;
  // The folders no save of the list or its map may go into; set by the main window.
  ReadOnlyFoldersSource ReadOnlyFolders;

  // Controls, named as on the form.
  QTreeWidget* ListView1 = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* RadioGroup1Items = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  TTextSaveDialog* TextSaveDialog1 = nullptr;
  TSpaceMapForm* MapForm = nullptr;
  THintWindow* RowHint = nullptr;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  void FitColumnsBesideTheScrollBar();
  void FormCreate();
  // The list's rows, direction and key as its model holds them.
  void ShowList();
  void ShowRows();
  void WriteDetailReport();

  AppPrompts& prompts_;
  const Clock& clock_;
  DetailList list_;
};

}  // namespace tessik

// The report commands of the main window on the sample store: the two saved
// compaction-date reports, the detail list of the shown forum and the detail
// list under conditions, each through its menu item or button, with the save
// dialogs answered from a script.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTreeWidget>
#include <QtTest>
#include <cstdio>

#include "app/condition_dialog.h"
#include "app/detail_list_window.h"
#include "app/qt_text.h"
#include "app/report_save_dialog.h"
#include "fixtures/large_log_writer.h"
#include "reports/compaction_reports.h"
#include "reports/detail_collection.h"
#include "reports/detail_list_report.h"
#include "reports/detail_sort.h"
#include "reports/report_file.h"
#include "save_dialog_script.h"
#include "support/log_changes.h"
#include "text/codec.h"
#include "widgets/edit_ex.h"
#include "widgets/sa_num_edit.h"
#include "window_fixture.h"

using namespace tessik;
using namespace tessik::testing;

namespace {

constexpr int kFabc = 0;
constexpr int kFxyz = 1;
constexpr int kGarden = 2;

// What a modal window showed before the test closed it.
struct Seen {
  bool opened = false;
  QString caption;
  QStringList labels;
  std::vector<DetailRow> rows;
  int key = -1;
  int direction = -1;
  QString status;
  QRect frame;
};

// Where a window of that frame stands when centred over the main window.
QPoint CentredOver(const QRect& main, const QRect& frame) {
  return {main.left() + (main.width() - frame.width()) / 2, main.top() + (main.height() - frame.height()) / 2};
}

QStringList Labels(const std::vector<DetailRow>& rows) {
  QStringList labels;
  for (const auto& row : rows) labels << FromCp932(row.FileLabel);
  return labels;
}

}  // namespace

class ReportCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init();
  void cleanup();

  void commandsWithoutAForumTellTheUser_data();
  void commandsWithoutAForumTellTheUser();
  void roomListReportIsTheShownList();
  void checkedForumsReportIsTheEngineReport();
  void cancelledSaveWritesNothing();
  void forumDetailsFillAndShowTheDetailList_data();
  void forumDetailsFillAndShowTheDetailList();
  void forumDetailsShowProgressInTheStatusBar();
  void forumDetailsOfAnEmptyRoomListDoNothing();
  void failedCollectionRestoresStatusAndCursor();
  void aLogThatKeepsChangingIsLeftOutAndShownBeforeTheList();
  void conditionsCollectTheLogsThatPass();
  void conditionsThatNoLogMeetsSaySo();
  void conditionDialogKeepsCheckBoxesButNotValues();
  void conditionDialogCancelledOrEmptyStops();
  void nonIntegerValueStopsBeforeCollecting();
  void reportWindowsHintAndBeepThroughTheMainWindow();
  void reportWindowsAreMadeWhenFirstNeededAndKept();

 private:
  TForm1& Start();
  void Select(int row);
  void Check(std::initializer_list<int> rows);
  void Trigger(const char* item);
  std::shared_ptr<Seen> CloseDetailList();
  std::string EngineFile(const std::vector<std::string>& lines);
  QStringList StatusTexts() const { return statusTexts_; }

  std::unique_ptr<WindowFixture> fixture_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<SaveDialogScript> dialogs_;
  SampleStore sample_;
  QStringList statusTexts_;
};

void ReportCommandsTest::init() {
  fixture_ = std::make_unique<WindowFixture>();
  dialogs_ = std::make_unique<SaveDialogScript>(fixture_->prompts);
  sample_ = fixture_->WriteSampleStore();
  statusTexts_.clear();
}

void ReportCommandsTest::cleanup() {
  form3_.reset();
  form4_.reset();
  fixture_->Finish();
  dialogs_.reset();
  fixture_.reset();
}

TForm1& ReportCommandsTest::Start() {
  TForm1& form = fixture_->Start();
  form3_ = std::make_unique<TForm3>(ReportWindowSetup{fixture_->prompts, fixture_->clock}, &form);
  form4_ = std::make_unique<TForm4>(&form);
  form.UseReportWindows(form3_.get(), form4_.get());
  connect(form.statusBar(), &QStatusBar::messageChanged, this, [this](const QString& text) { statusTexts_ << text; });
  return form;
}

void ReportCommandsTest::Select(int row) { ClickRow(fixture_->Find<QTreeWidget>(QStringLiteral("ListView1")), row); }

void ReportCommandsTest::Check(std::initializer_list<int> rows) {
  auto* forums = fixture_->Find<QTreeWidget>(QStringLiteral("ListView1"));
  for (int row : rows) forums->topLevelItem(row)->setCheckState(0, Qt::Checked);
}

void ReportCommandsTest::Trigger(const char* item) {
  if (auto* action = fixture_->Find<QAction>(QString::fromLatin1(item))) {
    action->trigger();
    return;
  }
  fixture_->Find<QPushButton>(QString::fromLatin1(item))->click();
}

// Records what the detail list shows, then closes it.
std::shared_ptr<Seen> ReportCommandsTest::CloseDetailList() {
  auto seen = std::make_shared<Seen>();
  TForm1* form = fixture_->form.get();
  WhenModalOpens(form, [seen, form](QWidget& modal) {
    auto* list = qobject_cast<TForm3*>(&modal);
    if (list == nullptr) return;
    seen->opened = true;
    seen->caption = list->windowTitle();
    seen->labels = Column(list->ListView1, 0);
    seen->rows = list->Rows();
    seen->key = static_cast<int>(list->DetailSortKey());
    seen->direction = static_cast<int>(list->Direction());
    seen->status = form->statusBar()->currentMessage();
    seen->frame = list->frameGeometry();
    list->BitBtn1->click();
  });
  return seen;
}

std::string ReportCommandsTest::EngineFile(const std::vector<std::string>& lines) {
  std::string path = fixture_->dir / "expected.txt";
  WriteReportFile(path, lines);
  std::string bytes = ReadBytes(path);
  std::remove(path.c_str());
  return bytes;
}

void ReportCommandsTest::commandsWithoutAForumTellTheUser_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QStringList>("prompts");
  // clang-format off
  QTest::newRow("save shown forum") << "SaveAs1"
                                    << QStringList{QStringLiteral("message:フォーラム／PATIOが選択されていません")};
  QTest::newRow("save checked forums") << "A1"
                                       << QStringList{
                                              // clang-format on
                                              QStringLiteral("message:フォーラム／PATIOがチェックされていません")};
  // clang-format off
  QTest::newRow("details button") << "BitBtn3"
                                  << QStringList{"beep:exclamation",
                                                 // clang-format on
                                                 QStringLiteral("message:フォーラムが選択されていません")};
  // clang-format off
  QTest::newRow("details item") << "N4"
                                << QStringList{"beep:exclamation",
                                               // clang-format on
                                               QStringLiteral("message:フォーラムが選択されていません")};
  // clang-format off
  QTest::newRow("details under conditions")
      << "J1" << QStringList{QStringLiteral("message:フォーラム／PATIOがチェックされていません")};
  // clang-format on
}

void ReportCommandsTest::commandsWithoutAForumTellTheUser() {
  QFETCH(QString, item);
  QFETCH(QStringList, prompts);
  Start();
  Trigger(qPrintable(item));
  QCOMPARE(fixture_->prompts.Log(), prompts);
  QVERIFY(dialogs_->Runs().empty());
  QVERIFY(!form3_->isVisible());
  QVERIFY(!form4_->isVisible());
}

void ReportCommandsTest::roomListReportIsTheShownList() {
  TForm1& form = Start();
  Select(kFxyz);
  dialogs_->Answer(fixture_->dir / "out/rooms.txt");
  MakeFolder(fixture_->dir / "out/");
  Trigger("SaveAs1");
  QCOMPARE(ReadBytes(fixture_->dir / "out/rooms.txt"), EngineFile(RoomListReportLines("FXYZ", form.RoomEntries())));
  QCOMPARE(fixture_->prompts.Log(), QStringList());

  // Sorted by compaction date instead: the report follows, and the dialog
  // opens where the last report went.
  auto* sortType = fixture_->Find<QWidget>(QStringLiteral("RadioGroup2"));
  sortType->findChildren<QAbstractButton*>().at(1)->click();
  dialogs_->Answer(fixture_->dir / "out/by-date.txt");
  Trigger("SaveAs1");
  std::vector<std::string> lines = RoomListReportLines("FXYZ", form.RoomEntries());
  QCOMPARE(ReadBytes(fixture_->dir / "out/by-date.txt"), EngineFile(lines));
  QVERIFY(lines[2].starts_with("AR_00001.LOG"));

  QCOMPARE(dialogs_->Runs().size(), size_t{2});
  const SaveDialogRun& first = dialogs_->Runs()[0];
  QCOMPARE(first.dialogName, std::string("SaveDialog1"));
  QCOMPARE(first.startFolder, DocumentsFolder());
  QCOMPARE(first.defaultExt, std::string("TXT"));
  QCOMPARE(first.filter, Sjis("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.TXT|ﾘｽﾄﾌｧｲﾙ(*.LST)|*.LST|ﾛｸﾞﾌｧｲﾙ(*.LOG)|*.Log|全てのﾌｧｲﾙ(*.*)|*.*"));
  QVERIFY(!first.autoExtChange);
  QVERIFY(first.preview);
  QCOMPARE(dialogs_->Runs()[1].startFolder, fixture_->dir / "out/");
}

void ReportCommandsTest::checkedForumsReportIsTheEngineReport() {
  TForm1& form = Start();
  Check({kFxyz, kGarden});
  std::string file = fixture_->dir / "all.txt";
  dialogs_->Answer(file);
  Trigger("A1");
  std::string saved = ReadBytes(file);
  QCOMPARE(saved, EngineFile(CheckedForumsReportLines(LocalFileSystem(), form.LogFolder(), form.ForumEntries(),
                                                      fixture_->clock.Now())));
  QVERIFY(saved.starts_with(Sjis("+++ 2001/02/03 00:00:00 現在 の状況 +++\r\n")));
  QCOMPARE(fixture_->prompts.Log(), (QStringList{"beep:default", QStringLiteral("message:") + FromNative(file) +
                                                                     QStringLiteral("\n  に出力しました")}));
  QCOMPARE(fixture_->StatusText(), QString());
  QVERIFY(!fixture_->Find<QProgressBar>(QStringLiteral("CollectionProgress"))->isVisible());
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void ReportCommandsTest::cancelledSaveWritesNothing() {
  Start();
  Select(kFxyz);
  Check({kFxyz});
  Trigger("SaveAs1");
  Trigger("A1");
  QCOMPARE(dialogs_->Runs().size(), size_t{2});
  QCOMPARE(fixture_->prompts.Log(), QStringList());
  QCOMPARE(QDir(FromNative(fixture_->executableFolder)).entryList({QStringLiteral("*.txt")}, QDir::Files),
           QStringList());
}

void ReportCommandsTest::forumDetailsFillAndShowTheDetailList_data() {
  QTest::addColumn<QString>("item");
  // clang-format off
  QTest::newRow("button") << "BitBtn3";
  QTest::newRow("menu item") << "N4";
  // clang-format on
}

void ReportCommandsTest::forumDetailsFillAndShowTheDetailList() {
  QFETCH(QString, item);
  TForm1& form = Start();
  Select(kFxyz);
  form3_->SetDirection(SortDirection::kDescending);
  auto seen = CloseDetailList();
  Trigger(qPrintable(item));
  QVERIFY(seen->opened);
  QCOMPARE(seen->caption, QStringLiteral("FXYZ"));
  QCOMPARE(seen->status, QStringLiteral("FXYZの情報表示..."));
  QCOMPARE(seen->key, 0);
  QCOMPARE(seen->direction, 0);
  std::vector<DetailRow> expected = CollectForumDetails(LocalFileSystem(), "FXYZ", form.RoomEntries());
  SortDetailRows(expected, DetailOrderKey::kFile, SortDirection::kAscending);
  QCOMPARE(seen->labels, (QStringList{"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG"}));
  QCOMPARE(seen->rows.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    QCOMPARE(seen->rows[i].RoomName, expected[i].RoomName);
    QCOMPARE(seen->rows[i].UpdateStamp(), expected[i].UpdateStamp());
    QCOMPARE(seen->rows[i].FileSize, expected[i].FileSize);
    QCOMPARE(seen->rows[i].Gain(), expected[i].Gain());
  }
  QCOMPARE(FromCp932(seen->rows[0].UpdateStamp()), QStringLiteral("01-01-02 03:04"));
  // Centred over the main window, frames included, from its first showing on.
  QCOMPARE(seen->frame.topLeft(), CentredOver(form.frameGeometry(), seen->frame));
  QCOMPARE(fixture_->StatusText(), QString());
  QCOMPARE(fixture_->prompts.Log(), QStringList());
}

void ReportCommandsTest::forumDetailsShowProgressInTheStatusBar() {
  TForm1& form = Start();
  Select(kFxyz);
  auto* bar = fixture_->Find<QProgressBar>(QStringLiteral("CollectionProgress"));
  QList<QPair<int, int>> barStates;
  connect(form.statusBar(), &QStatusBar::messageChanged, this, [&](const QString&) {
    if (bar->isVisible()) barStates << qMakePair(bar->value(), bar->maximum());
  });
  statusTexts_.clear();
  auto seen = CloseDetailList();
  Trigger("BitBtn3");
  QVERIFY(seen->opened);
  const QString collecting = QStringLiteral("FXYZのﾛｸﾞﾌｧｲﾙの詳細情報を取得中 ");
  // Each look at the work shows the log told last: some of the logs, in
  // their order, and the last one always.
  const QStringList logs{collecting + QStringLiteral(":MES_01.LOGを読み込み中"),
                         collecting + QStringLiteral(":MES_10.LOGを読み込み中"),
                         collecting + QStringLiteral(":AR_00001.LOGを読み込み中")};
  const QList<QPair<int, int>> states{{0, 3}, {1, 3}, {2, 3}};
  QVERIFY2(statusTexts_.size() >= 4, qPrintable(statusTexts_.join(QLatin1Char('|'))));
  QCOMPARE(statusTexts_.front(), collecting);
  QCOMPARE(statusTexts_.mid(statusTexts_.size() - 2), (QStringList{QStringLiteral("FXYZの情報表示..."), QString()}));
  const QStringList shown = statusTexts_.mid(1, statusTexts_.size() - 3);
  QCOMPARE(shown.back(), logs.back());
  QCOMPARE(barStates.size(), shown.size());
  for (qsizetype i = 0, from = 0; i < shown.size(); ++i) {
    const qsizetype at = logs.indexOf(shown[i], from);
    QVERIFY2(at >= 0, qPrintable(shown.join(QLatin1Char('|'))));
    QCOMPARE(barStates[i], states[at]);
    from = at + 1;
  }
  QVERIFY(!bar->isVisible());
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void ReportCommandsTest::forumDetailsOfAnEmptyRoomListDoNothing() {
  TForm1& form = Start();
  std::remove((sample_.fabc + "MES_01.LOG").c_str());
  Select(kFabc);
  QCOMPARE(form.CurrentForum(), std::string("FABC"));
  QVERIFY(form.RoomEntries().empty());
  auto seen = CloseDetailList();
  Trigger("BitBtn3");
  QVERIFY(!seen->opened);
  QCOMPARE(fixture_->prompts.Log(), QStringList());
}

// A log gone between listing and collecting: the error box, and nothing
// left of the command on screen.
void ReportCommandsTest::failedCollectionRestoresStatusAndCursor() {
  Start();
  Select(kFxyz);
  std::remove((sample_.fxyz + "MES_10.LOG").c_str());
  auto seen = CloseDetailList();
  Trigger("BitBtn3");
  QVERIFY(!seen->opened);
  QCOMPARE(fixture_->prompts.Log().size(), 1);
  QVERIFY(fixture_->prompts.Log()[0].startsWith(QStringLiteral("error:")));
  QCOMPARE(fixture_->StatusText(), QString());
  QVERIFY(!fixture_->Find<QProgressBar>(QStringLiteral("CollectionProgress"))->isVisible());
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

// A log the host changes on every reading: the list of the others, after
// the error box names it.
void ReportCommandsTest::aLogThatKeepsChangingIsLeftOutAndShownBeforeTheList() {
  Start();
  Select(kFxyz);
  const std::string changing = sample_.fxyz + "MES_10.LOG";
  fixtures::WriteLargeLog(changing, 600 << 10, 1);
  ChangeInMidRead mid(changing, 100 << 10, 1000, [&] { AppendBytes(changing, "x\r\n"); });
  QStringList labels, toldBeforeTheList;
  WhenModalOpens(fixture_->form.get(), [&](QWidget& modal) {
    auto* list = qobject_cast<TForm3*>(&modal);
    if (list == nullptr) return;
    labels = Column(list->ListView1, 0);
    toldBeforeTheList = fixture_->prompts.Log();
    list->BitBtn1->click();
  });
  Trigger("BitBtn3");
  QCOMPARE(labels, (QStringList{"MES_01.LOG", "AR_00001.LOG"}));
  const QStringList told = {QStringLiteral("error:") + FromNative(changing) +
                            QStringLiteral(": 読み取り中にログが変更されました")};
  QCOMPARE(toldBeforeTheList, told);
  QCOMPARE(fixture_->prompts.Log(), told);
}

void ReportCommandsTest::conditionsCollectTheLogsThatPass() {
  TForm1& form = Start();
  Check({kFxyz, kGarden});
  TForm4* dialog = form4_.get();
  auto list = std::make_shared<std::shared_ptr<Seen>>();
  WhenModalOpens(&form, [this, dialog, list](QWidget& modal) {
    if (&modal != dialog) return;
    dialog->CheckBox2->setChecked(true);
    dialog->DateTimePicker1->setDate(QDate(2001, 1, 2));
    dialog->BitBtn1->click();
    // The detail list opens after the dialog has closed.
    *list = CloseDetailList();
  });
  Trigger("J1");
  QVERIFY(*list && (*list)->opened);
  QCOMPARE((*list)->key, 0);
  QCOMPARE(form3_->windowTitle(), QStringLiteral("FXYZ PATIO\\Garden "));
  QCOMPARE(Labels(form3_->Rows()), (QStringList{"FXYZ MES_01.LOG", "FXYZ MES_10.LOG"}));

  DetailConditions conditions;
  conditions.dateEnabled = true;
  conditions.updatedSince = MakeDateTime(2001, 1, 2);
  conditions.minGainBytes = 32768;
  conditions.minSizeBytes = 300 * 1024;
  DetailCollection expected =
      CollectDetailsByConditions(LocalFileSystem(), form.LogFolder(), form.ForumEntries(), conditions);
  SortDetailRows(expected.rows, DetailOrderKey::kFile, SortDirection::kAscending);
  QCOMPARE(form3_->Caption(), expected.caption);
  QCOMPARE(Labels(form3_->Rows()), Labels(expected.rows));
  for (size_t i = 0; i < expected.rows.size(); ++i) {
    QCOMPARE(form3_->Rows()[i].RoomName, expected.rows[i].RoomName);
    QCOMPARE(form3_->Rows()[i].UpdateStamp(), expected.rows[i].UpdateStamp());
    QCOMPARE(form3_->Rows()[i].Gain(), expected.rows[i].Gain());
  }
  QCOMPARE(fixture_->StatusText(), QString());
  QCOMPARE(fixture_->prompts.Log(), QStringList());
  QVERIFY(QApplication::overrideCursor() == nullptr);

  // Saved from the window: the engine's report of the same rows.
  std::string file = fixture_->dir / "details.txt";
  dialogs_->Answer(file);
  form3_->BitBtn2->click();
  QCOMPARE(ReadBytes(file), EngineFile(DetailListReportLines(expected.caption, fixture_->clock.Now(),
                                                             DetailOrderKey::kFile, expected.rows)));
}

// No log meets the conditions: the empty list says so in the status bar,
// and the word stays after the list closes.
void ReportCommandsTest::conditionsThatNoLogMeetsSaySo() {
  Start();
  Check({kFxyz, kGarden});
  TForm4* dialog = form4_.get();
  auto list = std::make_shared<std::shared_ptr<Seen>>();
  WhenModalOpens(fixture_->form.get(), [this, dialog, list](QWidget& modal) {
    if (&modal != dialog) return;
    dialog->CheckBox2->setChecked(true);
    dialog->DateTimePicker1->setDate(QDate(2020, 1, 1));
    dialog->BitBtn1->click();
    *list = CloseDetailList();
  });
  Trigger("J1");
  QVERIFY(*list && (*list)->opened);
  QVERIFY((*list)->rows.empty());
  QCOMPARE((*list)->status, QStringLiteral("条件に一致するログはありません"));
  QCOMPARE(fixture_->StatusText(), QStringLiteral("条件に一致するログはありません"));
  QCOMPARE(fixture_->prompts.Log(), QStringList());
}

void ReportCommandsTest::conditionDialogKeepsCheckBoxesButNotValues() {
  TForm1& form = Start();
  Check({kGarden});
  struct Values {
    std::string gain;
    QDate day;
    QString size;
    bool checks[3];
    QRect frame;
  };
  auto opened = std::make_shared<QList<Values>>();
  TForm4* dialog = form4_.get();
  auto answer = [dialog, opened](QWidget& modal) {
    if (&modal != dialog) return;
    opened->append({dialog->EditEX1->Text(),
                    dialog->DateTimePicker1->date(),
                    dialog->EditEx2->text(),
                    {dialog->CheckBox1->isChecked(), dialog->CheckBox2->isChecked(), dialog->CheckBox3->isChecked()},
                    dialog->frameGeometry()});
    dialog->CheckBox1->setChecked(true);
    dialog->CheckBox3->setChecked(true);
    dialog->EditEX1->SetText("5");
    dialog->EditEx2->setText(QStringLiteral("1,000"));
    dialog->DateTimePicker1->setDate(QDate(1999, 9, 9));
    dialog->BitBtn2->click();
  };
  WhenModalOpens(&form, answer);
  Trigger("J1");
  WhenModalOpens(&form, answer);
  Trigger("J1");
  QCOMPARE(opened->size(), 2);
  for (const Values& values : *opened) {
    QCOMPARE(values.gain, std::string("32768"));
    QCOMPARE(values.day, QDate(2001, 2, 3));
    QCOMPARE(values.size, QStringLiteral("300"));
    QCOMPARE(values.frame.topLeft(), CentredOver(form.frameGeometry(), values.frame));
  }
  QVERIFY(!(*opened)[0].checks[0] && !(*opened)[0].checks[2]);
  QVERIFY((*opened)[1].checks[0] && !(*opened)[1].checks[1] && (*opened)[1].checks[2]);
  QCOMPARE(fixture_->prompts.Log(), QStringList());
}

void ReportCommandsTest::conditionDialogCancelledOrEmptyStops() {
  TForm1& form = Start();
  Check({kFxyz});
  form3_->SetCaption("before");
  TForm4* dialog = form4_.get();
  WhenModalOpens(&form, [dialog](QWidget& modal) {
    if (&modal == dialog) dialog->BitBtn1->click();
  });
  auto seen = CloseDetailList();
  Trigger("J1");
  QCOMPARE(fixture_->prompts.Log(), QStringList{QStringLiteral("message:条件が選択されていません")});
  QVERIFY(!seen->opened);
  QCOMPARE(form3_->Caption(), std::string("before"));
}

void ReportCommandsTest::nonIntegerValueStopsBeforeCollecting() {
  TForm1& form = Start();
  Check({kFxyz});
  form3_->SetCaption("before");
  DetailRow kept;
  kept.FileLabel = "KEPT";
  form3_->AddRows({kept});
  TForm4* dialog = form4_.get();
  WhenModalOpens(&form, [dialog](QWidget& modal) {
    if (&modal != dialog) return;
    dialog->CheckBox1->setChecked(true);
    dialog->EditEx2->setText(QStringLiteral("12a"));  // a disabled condition counts too
    dialog->BitBtn1->click();
  });
  Trigger("J1");
  QCOMPARE(fixture_->prompts.Log(), QStringList{QStringLiteral("error:'12a' は整数値ではありません")});
  QCOMPARE(form3_->Caption(), std::string("before"));
  QCOMPARE(Labels(form3_->Rows()), QStringList{"KEPT"});
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void ReportCommandsTest::reportWindowsHintAndBeepThroughTheMainWindow() {
  Start();
  for (QWidget* control : {static_cast<QWidget*>(form3_->BitBtn2), static_cast<QWidget*>(form4_->CheckBox1)}) {
    QStatusTipEvent tip(control->statusTip());
    QApplication::sendEvent(control, &tip);
    QCOMPARE(fixture_->StatusText(), control->statusTip());
  }
  QCOMPARE(fixture_->StatusText(), QStringLiteral("ﾛｸﾞのｺﾝﾊﾟｸﾄ化効果予測が指定されたﾊﾞｲﾄ数以上のﾌｧｲﾙのみ"));

  // A key the numeric field refuses sounds through the program's prompts.
  form4_->EditEX1->SetText("1");
  QTest::keyClick(form4_->EditEX1, Qt::Key_A);
  QCOMPARE(fixture_->prompts.Log(), QStringList{"beep:default"});
}

// The program makes the detail list window and the condition dialog when a
// command first needs them, not with the main window, and keeps them: the
// dialog's check boxes stay as they were left, and both collections show the
// one list window.
void ReportCommandsTest::reportWindowsAreMadeWhenFirstNeededAndKept() {
  TForm1& form = fixture_->Start();
  int listsMade = 0;
  int dialogsMade = 0;
  form.UseReportWindows(
      [&] {
        ++listsMade;
        form3_ = std::make_unique<TForm3>(ReportWindowSetup{fixture_->prompts, fixture_->clock}, &form);
        return form3_.get();
      },
      [&] {
        ++dialogsMade;
        form4_ = std::make_unique<TForm4>(&form);
        return form4_.get();
      });
  Check({kFxyz});
  Select(kFxyz);
  QCOMPARE(listsMade + dialogsMade, 0);

  QList<bool> dateChecked;
  auto answer = [this, &dateChecked](QWidget& modal) {
    if (&modal != form4_.get()) return;
    dateChecked << form4_->CheckBox2->isChecked();
    form4_->CheckBox2->setChecked(true);
    form4_->DateTimePicker1->setDate(QDate(1990, 1, 1));
    form4_->BitBtn1->click();
  };
  QList<std::shared_ptr<Seen>> seen;
  for (const char* command : {"J1", "J1", "BitBtn3"}) {
    if (QByteArray(command) == "J1") WhenModalOpens(&form, answer);
    seen << CloseDetailList();
    Trigger(command);
  }
  QCOMPARE(dateChecked, (QList<bool>{false, true}));
  for (const auto& list : seen) {
    QVERIFY(list->opened);
    QVERIFY(!list->labels.isEmpty());
  }
  QCOMPARE(listsMade, 1);
  QCOMPARE(dialogsMade, 1);
  QCOMPARE(fixture_->prompts.Log(), QStringList());
}

QTEST_MAIN(ReportCommandsTest)
#include "report_commands_test.moc"

// The detail list window: its controls, the sort rules of its columns, sort
// choice and direction, the floating row hint, and the saved report.

#include "app/detail_list_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

#include "app/qt_text.h"
#include "app/report_save_dialog.h"
#include "platform/linux_services.h"
#include "reports/detail_list_report.h"
#include "reports/report_file.h"
#include "save_dialog_script.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"
#include "text/codec.h"
#include "widgets/row_hint.h"
#include "window_fixture.h"

using namespace tessik;
using namespace tessik::testing;

namespace {

DetailRow Row(const char* label, const char* room, const char* compaction, DateTime updated, int64_t size,
              int64_t retained, int64_t cluster) {
  return {Sjis(label), Sjis(room), Sjis(compaction), updated, UpdateStampForm::kDashesToTheMinute,
          size,        retained,   cluster};
}

// No two rows tie under any key, so every order is the same whatever came before.
std::vector<DetailRow> SampleRows() {
  return {Row("AR_00001.LOG", "昔話", "98/05/01", MakeDateTime(1998, 5, 2), 500, 100, 32768),        // 1KB
          Row("MES_10.LOG", "質問と回答", "00/01/01", MakeDateTime(2001, 1, 3), 1000, 1000, 32768),  // 0
          Row("MES_01.LOG", "雑談", "99/12/31", MakeDateTime(2001, 1, 2, 3, 4), 3000, 1500, 2048),   // *2KB
          Row("MES_02.LOG", "", "(不明)", MakeDateTime(2001, 1, 1), 200, 200, 32768)};               // 0
}

int Key(const TForm3& form) { return static_cast<int>(form.DetailSortKey()); }
int Direction(const TForm3& form) { return static_cast<int>(form.Direction()); }

QStringList Labels(const QTreeWidget* list) {
  QStringList labels;
  for (int row = 0; row < list->topLevelItemCount(); ++row) labels << list->topLevelItem(row)->text(0);
  return labels;
}

}  // namespace

class DetailListWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init();
  void cleanup();

  void controlsSitWhereTheFormPutsThem_data();
  void controlsSitWhereTheFormPutsThem();
  void columnsAndSortChoices();
  void columnsHoldTheirTextsBesideTheScrollBar();
  void directionChoiceShowsEveryCaptionAndButtonWhole();
  void showingResetsToFileNameAscending();
  void columnClicksChooseKeyAndDirection_data();
  void columnClicksChooseKeyAndDirection();
  void sortChoiceKeepsTheDirection();
  void directionChangeSortsAgain();
  void rowHintFollowsThePointerOverRows();
  void noTooltipOverTheRowHint();
  void savedReportIsTheEngineReportOfTheShownOrder();
  void saveDialogStartsInTheLastReportsFolder();
  void cancelledOrFailedSaveWritesNothing();
  void fileTypeSetsTheDefaultExtension_data();
  void fileTypeSetsTheDefaultExtension();
  void thirdFileTypeSavesWithLogExtension();
  void previewShowsTheLastReportAtOnceInColumns();

 private:
  TForm3& Show();

  std::unique_ptr<TempDir> dir_;
  std::unique_ptr<ScriptedPrompts> prompts_;
  std::unique_ptr<FixedClock> clock_;
  std::unique_ptr<TForm3> form_;
};

void DetailListWindowTest::init() {
  dir_ = std::make_unique<TempDir>();
  MakeFolder(*dir_ / "bin/");
  prompts_ = std::make_unique<ScriptedPrompts>();
  clock_ = std::make_unique<FixedClock>(MakeDateTime(2001, 2, 3, 4, 5, 6));
  form_ = std::make_unique<TForm3>(ReportWindowSetup{*prompts_, *clock_});
  form_->SetCaption(Sjis("FXYZ"));
  form_->AddRows(SampleRows());
}

void DetailListWindowTest::cleanup() {
  form_.reset();
  clock_.reset();
  prompts_.reset();
  dir_.reset();
}

TForm3& DetailListWindowTest::Show() {
  form_->move(0, 0);
  form_->show();
  if (!QTest::qWaitForWindowExposed(form_.get())) qWarning("the detail list was not exposed");
  return *form_;
}

void DetailListWindowTest::controlsSitWhereTheFormPutsThem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("hint");
  auto row = [](const char* name, QRect where, const QString& caption, const QString& hint) {
    QTest::newRow(name) << QString::fromLatin1(name) << where << caption << hint;
  };
  row("ListView1", {2, 1, 605, 297}, {}, QStringLiteral("詳細一覧"));
  row("RadioGroup1", {8, 304, 129, 33}, QStringLiteral("Sort &Order"), QStringLiteral("ソート方向"));
  row("ComboBox1", {200, 312, 201, 22}, {}, QStringLiteral("ソート順 ｶﾗﾑｸﾘｯｸでも選択できます"));
  row("BitBtn2", {440, 304, 81, 33}, QStringLiteral("保存(&S)"), QStringLiteral("名前をつけて結果を保存"));
  row("BitBtn1", {528, 304, 81, 33}, QStringLiteral("閉じる(&C)"), QStringLiteral("詳細表示を閉じる"));
}

void DetailListWindowTest::controlsSitWhereTheFormPutsThem() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  QFETCH(QString, hint);
  auto* control = form_->findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->geometry(), geometry);
  QCOMPARE(control->toolTip(), hint);
  QCOMPARE(control->statusTip(), hint);
  if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), caption);
  if (auto* group = qobject_cast<QGroupBox*>(control)) QCOMPARE(group->title(), caption);
}

void DetailListWindowTest::columnsAndSortChoices() {
  QCOMPARE(form_->size(), QSize(610, 341));
  QCOMPARE(form_->minimumSize(), form_->maximumSize());
  QVERIFY(!(form_->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
  QVERIFY(form_->windowFlags() & Qt::WindowCloseButtonHint);
  QCOMPARE(form_->windowTitle(), QStringLiteral("FXYZ"));

  struct Column {
    QString title;
    int width;
    Qt::Alignment alignment;
  };
  const Column columns[] = {
      {QStringLiteral("ファイル名"), 80, Qt::AlignLeft}, {QStringLiteral("会議室名"), 204, Qt::AlignLeft},
      {QStringLiteral("ｺﾝﾊﾟｸﾄ化"), 64, Qt::AlignLeft},   {QStringLiteral("更新日"), 96, Qt::AlignLeft},
      {QStringLiteral("FileSize"), 64, Qt::AlignRight},  {QStringLiteral("ｺﾝﾊﾟｸﾄ化予測"), 84, Qt::AlignRight}};
  QTreeWidget* list = form_->ListView1;
  QCOMPARE(list->columnCount(), 6);
  for (int i = 0; i < 6; ++i) {
    QCOMPARE(list->headerItem()->text(i), columns[i].title);
    // The room's column gives way to the scroll bar (see below).
    if (i != 1) QCOMPARE(list->columnWidth(i), columns[i].width);
    QCOMPARE(Qt::Alignment(list->topLevelItem(0)->textAlignment(i)) & Qt::AlignHorizontal_Mask, columns[i].alignment);
  }
  QVERIFY(list->header()->sectionsClickable());
  QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
  QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);

  QStringList choices;
  for (int i = 0; i < form_->ComboBox1->count(); ++i) choices << form_->ComboBox1->itemText(i);
  QCOMPARE(choices, (QStringList{QStringLiteral("ﾌｧｲﾙ名順"), QStringLiteral("会議室名順"),
                                 QStringLiteral("ｺﾝﾊﾟｸﾄ化日順"), QStringLiteral("ﾌｧｲﾙの更新日時順"),
                                 QStringLiteral("ﾌｧｲﾙｻｲｽﾞ順"), QStringLiteral("ｺﾝﾊﾟｸﾄ化効果予測順")}));
  QVERIFY(!form_->ComboBox1->isEditable());
  QCOMPARE(form_->Label1->text(), QStringLiteral("Sort &Type"));
  QCOMPARE(form_->Label1->pos(), QPoint(144, 312));
  QCOMPARE(form_->Label1->buddy(), form_->ComboBox1);
  QCOMPARE(form_->RadioGroup1Items->button(0)->text(), QStringLiteral("昇順"));
  QCOMPARE(form_->RadioGroup1Items->button(1)->text(), QStringLiteral("降順"));
  QCOMPARE(form_->TextSaveDialog1->objectName(), QStringLiteral("TextSaveDialog1"));
  QCOMPARE(form_->RowHint->Color(), QColor(0, 255, 255));
}

// With the fonts at their pixel heights, the columns hold the texts of a
// forum's list; the longer labels and times of a list of many forums fit once
// the user double-clicks a column's divider, and the hint shows the whole
// row meanwhile. The last column ends left of the scroll bar, and a room name
// padded with blanks shows without them.
void DetailListWindowTest::columnsHoldTheirTextsBesideTheScrollBar() {
  std::vector<DetailRow> rows;
  for (int i = 0; i < 40; ++i) {
    DetailRow row =
        Row("MES_01.LOG", "新刊案内", "00/10/10", MakeDateTime(2001, 6, 15, 21, 51), 1681865, 1600000, 4096);
    row.RoomName += std::string(30, ' ');
    rows.push_back(row);
  }
  form_->Clear();
  form_->AddRows(rows);
  Show();
  QTreeWidget* list = form_->ListView1;
  QVERIFY(list->verticalScrollBar()->isVisible());
  QHeaderView* header = list->header();
  QVERIFY(header->sectionViewportPosition(5) + header->sectionSize(5) <= list->viewport()->width());
  const int padding = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  auto fits = [&](int column) {
    return list->fontMetrics().horizontalAdvance(list->topLevelItem(0)->text(column)) + padding <=
           list->columnWidth(column);
  };
  QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("新刊案内"));
  for (int column = 0; column < 6; ++column) QVERIFY2(fits(column), qPrintable(QString::number(column)));

  // A list of many forums: the forum before the file, the time to the second.
  rows.front().FileLabel = Sjis("FTARV MES_01.LOG");
  rows.front().StampForm = UpdateStampForm::kSlashesToTheSecond;
  form_->Clear();
  form_->AddRows({rows.front()});
  QVERIFY(!fits(3));
  QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                     QPoint(header->sectionViewportPosition(3) + header->sectionSize(3) - 1, header->height() / 2));
  QVERIFY(fits(3));
  QVERIFY(header->sectionResizeMode(0) == QHeaderView::Interactive);
}

void DetailListWindowTest::directionChoiceShowsEveryCaptionAndButtonWhole() {
  Show();
  QCOMPARE(RadioGroupFault(form_->RadioGroup1), QString());
}

void DetailListWindowTest::showingResetsToFileNameAscending() {
  form_->ListView1ColumnClick(4);
  form_->ListView1ColumnClick(4);
  QCOMPARE(Key(*form_), 4);
  QCOMPARE(Direction(*form_), 1);

  Show();
  QCOMPARE(Key(*form_), 0);
  QCOMPARE(Direction(*form_), 0);
  QCOMPARE(form_->ComboBox1->currentText(), QStringLiteral("ﾌｧｲﾙ名順"));
  QCOMPARE(Labels(form_->ListView1), (QStringList{"MES_01.LOG", "MES_02.LOG", "MES_10.LOG", "AR_00001.LOG"}));
  // The columns show the row's figures as the report writes them.
  QStringList shown;
  for (int column = 0; column < 6; ++column) shown << form_->ListView1->topLevelItem(0)->text(column);
  QCOMPARE(shown, (QStringList{"MES_01.LOG", "雑談", "99/12/31", "01-01-02 03:04", "3000", "*2KB"}));
}

void DetailListWindowTest::columnClicksChooseKeyAndDirection_data() {
  QTest::addColumn<QList<int>>("clicks");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("direction");
  QTest::addColumn<QStringList>("labels");
  // clang-format off
  QTest::newRow("size") << QList<int>{4} << 4 << 0
                        << QStringList{"MES_02.LOG", "AR_00001.LOG", "MES_10.LOG", "MES_01.LOG"};
  QTest::newRow("size twice") << QList<int>{4, 4} << 4 << 1
                              << QStringList{"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG", "MES_02.LOG"};
  QTest::newRow("then room keeps descending")
      << QList<int>{4, 4, 1} << 1 << 1 << QStringList{"AR_00001.LOG", "MES_10.LOG", "MES_01.LOG", "MES_02.LOG"};
  QTest::newRow("file name twice") << QList<int>{0} << 0 << 1
                                   << QStringList{"MES_10.LOG", "MES_02.LOG", "MES_01.LOG", "AR_00001.LOG"};
  QTest::newRow("compaction unknown first")
      << QList<int>{2} << 2 << 0 << QStringList{"MES_02.LOG", "AR_00001.LOG", "MES_01.LOG", "MES_10.LOG"};
  QTest::newRow("compaction descending") << QList<int>{2, 2} << 2 << 1
                                         << QStringList{"MES_02.LOG", "MES_10.LOG", "MES_01.LOG", "AR_00001.LOG"};
  QTest::newRow("gain, ties by size") << QList<int>{5} << 5 << 0
                                      << QStringList{"MES_02.LOG", "MES_10.LOG", "AR_00001.LOG", "MES_01.LOG"};
  QTest::newRow("gain descending, ties still by size")
      << QList<int>{5, 5} << 5 << 1 << QStringList{"MES_01.LOG", "AR_00001.LOG", "MES_02.LOG", "MES_10.LOG"};
  // clang-format on
}

void DetailListWindowTest::columnClicksChooseKeyAndDirection() {
  QFETCH(QList<int>, clicks);
  QFETCH(int, key);
  QFETCH(int, direction);
  QFETCH(QStringList, labels);
  Show();
  for (int column : clicks) emit form_->ListView1->header()->sectionClicked(column);
  QCOMPARE(Key(*form_), key);
  QCOMPARE(Direction(*form_), direction);
  QCOMPARE(form_->RadioGroup1Items->checkedId(), direction);
  QCOMPARE(form_->ComboBox1->currentIndex(), key);
  QCOMPARE(Labels(form_->ListView1), labels);
  QCOMPARE(static_cast<int>(form_->Rows().size()), labels.size());
  for (int i = 0; i < labels.size(); ++i) QCOMPARE(FromCp932(form_->Rows()[i].FileLabel), labels[i]);
}

void DetailListWindowTest::sortChoiceKeepsTheDirection() {
  Show();
  form_->RadioGroup1Items->button(1)->click();
  QCOMPARE(Labels(form_->ListView1), (QStringList{"MES_10.LOG", "MES_02.LOG", "MES_01.LOG", "AR_00001.LOG"}));

  form_->ComboBox1->setCurrentIndex(4);
  emit form_->ComboBox1->activated(4);
  QCOMPARE(Key(*form_), 4);
  QCOMPARE(Direction(*form_), 1);
  QCOMPARE(Labels(form_->ListView1), (QStringList{"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG", "MES_02.LOG"}));

  // The key already chosen changes nothing, not even a selection.
  form_->ListView1->setCurrentItem(form_->ListView1->topLevelItem(2));
  emit form_->ComboBox1->activated(4);
  QCOMPARE(Key(*form_), 4);
  QCOMPARE(Labels(form_->ListView1), (QStringList{"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG", "MES_02.LOG"}));
  QCOMPARE(form_->ListView1->currentItem()->text(0), QStringLiteral("AR_00001.LOG"));
}

void DetailListWindowTest::directionChangeSortsAgain() {
  Show();
  emit form_->ListView1->header()->sectionClicked(3);
  QCOMPARE(Labels(form_->ListView1), (QStringList{"AR_00001.LOG", "MES_02.LOG", "MES_01.LOG", "MES_10.LOG"}));
  form_->ListView1->setCurrentItem(form_->ListView1->topLevelItem(1));
  form_->RadioGroup1Items->button(1)->click();
  QCOMPARE(Key(*form_), 3);
  QCOMPARE(Labels(form_->ListView1), (QStringList{"MES_10.LOG", "MES_01.LOG", "MES_02.LOG", "AR_00001.LOG"}));
  QCOMPARE(form_->ListView1->currentItem()->text(0), QStringLiteral("MES_02.LOG"));
}

void DetailListWindowTest::rowHintFollowsThePointerOverRows() {
  Show();
  QWidget* viewport = form_->ListView1->viewport();
  auto moveTo = [](QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  };
  QPoint overRow = form_->ListView1->visualItemRect(form_->ListView1->topLevelItem(1)).center();
  moveTo(viewport, overRow);
  QVERIFY(form_->RowHint->isVisible());
  QCOMPARE(form_->RowHint->Text(), QStringLiteral("MES_02.LOG  \n(不明)  01-01-01 00:00  200  0"));
  moveTo(viewport, overRow + QPoint(0, form_->ListView1->visualItemRect(form_->ListView1->topLevelItem(0)).height()));
  QCOMPARE(form_->RowHint->Text(), QStringLiteral("MES_10.LOG  質問と回答\n00/01/01  01-01-03 00:00  1000  0"));
  int captionHeight = form_->style()->pixelMetric(QStyle::PM_TitleBarHeight);
  QPoint pointer = viewport->mapToGlobal(
      overRow + QPoint(0, form_->ListView1->visualItemRect(form_->ListView1->topLevelItem(0)).height()));
  QRect expected = form_->RowHint->CalcHintRect(100000, form_->RowHint->Text());
  QCOMPARE(form_->RowHint->geometry(), expected.translated(pointer + QPoint(16, captionHeight - 6)));
  QVERIFY(form_->RowHint->testAttribute(Qt::WA_ShowWithoutActivating));
  QVERIFY(form_->RowHint->windowFlags() & Qt::WindowStaysOnTopHint);

  QPoint belowRows(10, viewport->height() - 3);
  QVERIFY(form_->ListView1->itemAt(belowRows) == nullptr);
  moveTo(viewport, belowRows);
  QVERIFY(!form_->RowHint->isVisible());

  moveTo(viewport, overRow);
  QVERIFY(form_->RowHint->isVisible());
  moveTo(form_.get(), QPoint(150, 330));
  QVERIFY(!form_->RowHint->isVisible());
}

// The row hint is apart from the tooltips: the list's own tooltip would
// cover it a moment later, so none shows while the row hint does; below the
// rows, where no row hint shows, the list's tooltip does.
void DetailListWindowTest::noTooltipOverTheRowHint() {
  Show();
  QWidget* viewport = form_->ListView1->viewport();
  auto askForTooltip = [viewport](QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
  };
  askForTooltip(form_->ListView1->visualItemRect(form_->ListView1->topLevelItem(1)).center());
  QVERIFY(form_->RowHint->isVisible());
  QVERIFY(!QToolTip::isVisible());

  askForTooltip(QPoint(10, viewport->height() - 3));
  QVERIFY(!form_->RowHint->isVisible());
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), QStringLiteral("詳細一覧"));
  QToolTip::hideText();
}

void DetailListWindowTest::savedReportIsTheEngineReportOfTheShownOrder() {
  SaveDialogScript dialogs(*prompts_);
  dialogs.Answer(*dir_ / "report.txt");
  Show();
  emit form_->ListView1->header()->sectionClicked(4);
  emit form_->ListView1->header()->sectionClicked(4);
  form_->SetCaption(Sjis("FXYZ PATIO\\Garden "));
  form_->BitBtn2->click();

  std::vector<DetailRow> sample = SampleRows();
  std::vector<DetailRow> bySizeDescending = {sample[2], sample[1], sample[0], sample[3]};
  WriteReportFile(*dir_ / "expected.txt", DetailListReportLines(Sjis("FXYZ PATIO\\Garden "), clock_->Now(),
                                                                DetailOrderKey::kSize, bySizeDescending));
  std::string saved = ReadBytes(*dir_ / "report.txt");
  QCOMPARE(saved, ReadBytes(*dir_ / "expected.txt"));
  QVERIFY(saved.starts_with(Sjis("FXYZ PATIO\\Garden  -01-02-03 04:05- :ﾌｧｲﾙｻｲｽﾞ順\r\n")));
  QCOMPARE(prompts_->Log(), QStringList());

  QCOMPARE(dialogs.Runs().size(), size_t{1});
  const SaveDialogRun& run = dialogs.Runs()[0];
  QCOMPARE(run.dialogName, std::string("TextSaveDialog1"));
  QCOMPARE(run.defaultExt, std::string("TXT"));
  // The four text types as the form has them, then the CSV type.
  QCOMPARE(run.filter, Sjis("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.txt|ﾘｽﾄﾌｧｲﾙ(*.LST)|*.LST|ﾛｸﾞﾌｧｲﾙ(*.LOG)|*.Log|全てのﾌｧｲﾙ(*.*)|*.*|"
                            "CSVﾌｧｲﾙ(*.CSV)|*.CSV"));
  QVERIFY(!run.autoExtChange);
  QVERIFY(run.preview);
}

// The first save opens in the user's documents, the next where the last
// report went; never in the host's folders, nor with a host's file as the name.
void DetailListWindowTest::saveDialogStartsInTheLastReportsFolder() {
  SaveDialogScript dialogs(*prompts_);
  dialogs.Answer(*dir_ / "out/first.txt");
  dialogs.Answer({});
  dialogs.Answer({});
  MakeFolder(*dir_ / "out/");
  WriteBytes(*dir_ / "host/LOG/FTARV/MES_11.LOG", "log");
  form_->ReadOnlyFolders = [this] { return std::vector<std::string>{*dir_ / "host/"}; };
  form_->BitBtn2->click();
  form_->BitBtn2->click();
  QCOMPARE(dialogs.Runs().size(), size_t{2});
  QCOMPARE(dialogs.Runs()[0].startFolder, DocumentsFolder());
  QCOMPARE(dialogs.Runs()[1].startFolder, *dir_ / "out/");
  QCOMPARE(form_->TextSaveDialog1->FileName(), *dir_ / "out/first.txt");

  // A host's file left as the last name (as the program once left it).
  form_->TextSaveDialog1->SetFileName(*dir_ / "host/LOG/FTARV/MES_11.LOG");
  form_->BitBtn2->click();
  QCOMPARE(dialogs.Runs()[2].startFolder, DocumentsFolder());
  QCOMPARE(form_->TextSaveDialog1->FileName(), std::string());
}

void DetailListWindowTest::cancelledOrFailedSaveWritesNothing() {
  SaveDialogScript dialogs(*prompts_);
  dialogs.Answer({});
  dialogs.Answer(*dir_ / "missing/report.txt");
  form_->BitBtn2->click();
  QCOMPARE(QDir(QString::fromStdString(dir_->path())).entryList(QDir::Files), QStringList());
  QCOMPARE(prompts_->Log(), QStringList());

  // A folder that is not there: told, and the dialog stays open (then cancelled).
  form_->BitBtn2->click();
  QCOMPARE(prompts_->Log().size(), 2);
  QCOMPARE(prompts_->Log()[0], QStringLiteral("beep:default"));
  QVERIFY(prompts_->Log()[1].startsWith(QStringLiteral("message:") + FromNative(*dir_ / "missing/report.txt")));
  QCOMPARE(QDir(QString::fromStdString(dir_->path())).entryList(QDir::Files), QStringList());
}

void DetailListWindowTest::fileTypeSetsTheDefaultExtension_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<QString>("extension");
  // clang-format off
  QTest::newRow("text") << 1 << "TXT";
  QTest::newRow("list") << 2 << "LST";
  QTest::newRow("log") << 3 << "LOG";
  QTest::newRow("all files") << 4 << "";
  QTest::newRow("csv") << 5 << "CSV";
  // clang-format on
}

void DetailListWindowTest::fileTypeSetsTheDefaultExtension() {
  QFETCH(int, type);
  QFETCH(QString, extension);
  form_->TextSaveDialog1->SetDefaultExt("XYZ");
  form_->TextSaveDialog1->SetFilterIndex(type);
  form_->TextSaveDialog1->OnTypeChange(form_->TextSaveDialog1);
  QCOMPARE(QString::fromStdString(form_->TextSaveDialog1->DefaultExt()), extension);
}

// The real dialog: the third type is picked and a name typed without extension.
void DetailListWindowTest::thirdFileTypeSavesWithLogExtension() {
  prompts_->AnswerSaveDialogs([this](TTextSaveDialog& dialog) { return dialog.Execute(form_.get()); });
  form_->TextSaveDialog1->SetAutoExtChange(false);
  form_->TextSaveDialog1->SetFileName(*dir_ / "bin/last.txt");
  WhenModalOpens(form_.get(), [](QWidget& modal) {
    auto* types = modal.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = modal.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (types == nullptr || name == nullptr) return;
    types->setCurrentIndex(2);
    emit types->activated(2);
    name->setText(QStringLiteral("report"));
    QMetaObject::invokeMethod(&modal, "accept");
  });
  form_->BitBtn2->click();
  QVERIFY(QFileInfo::exists(QString::fromStdString(*dir_ / "bin/report.LOG")));
  QCOMPARE(form_->TextSaveDialog1->DefaultExt(), std::string("LOG"));
  QCOMPARE(prompts_->Log(), QStringList());
}

// The dialog opens on the last report, which the pane shows at once; in its
// fixed-pitch face a full-width character is as wide as two half-width ones,
// so the report's columns line up.
void DetailListWindowTest::previewShowsTheLastReportAtOnceInColumns() {
  const std::string last = *dir_ / "bin/last.txt";
  WriteBytes(last, Sjis("ﾌｧｲﾙ名  会議室\r\nMES_01.LOG  雑談\r\n"));
  form_->TextSaveDialog1->SetFileName(last);
  prompts_->AnswerSaveDialogs([this](TTextSaveDialog& dialog) { return dialog.Execute(form_.get()); });
  QString shown;
  QFont face;
  WhenModalOpens(form_.get(), [&](QWidget& modal) {
    if (QPlainTextEdit* pane = form_->TextSaveDialog1->PreviewPane()) {
      shown = pane->toPlainText();
      face = pane->font();
    }
    QMetaObject::invokeMethod(&modal, "reject");
  });
  form_->BitBtn2->click();
  QCOMPARE(shown, QStringLiteral("ﾌｧｲﾙ名  会議室\nMES_01.LOG  雑談"));
  QFontMetricsF metrics(face);
  QCOMPARE(metrics.horizontalAdvance(QStringLiteral("会")), 2 * metrics.horizontalAdvance(QLatin1Char('M')));
  QCOMPARE(metrics.horizontalAdvance(QStringLiteral("ﾌ")), metrics.horizontalAdvance(QLatin1Char('M')));
}

QTEST_MAIN(DetailListWindowTest)
#include "detail_list_window_test.moc"

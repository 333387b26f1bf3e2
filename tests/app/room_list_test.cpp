// The conference-room list of the selected forum, its sort choices, and the
// detail window that Enter, a double click and the detail button open.

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextEdit>
#include <QtTest>

#include "fixtures/log_builder.h"
#include "fixtures/log_line_builders.h"
#include "text/codec.h"
#include "window_fixture.h"

using namespace tessik;
using namespace tessik::testing;

namespace {

struct DetailSeen {
  bool opened = false;
  QString file;
  QString room;
  QStringList report;
  bool okHasFocus = false;
  QString memoHint;  // the main status bar while the report area's hint is shown
  QRect frame;
};

// Records what the detail window shows, then closes it with Enter.
std::shared_ptr<DetailSeen> CloseDetailWithEnter(TForm1& form) {
  auto seen = std::make_shared<DetailSeen>();
  WhenModalOpens(&form, [seen, &form](QWidget& modal) {
    auto* detail = qobject_cast<TForm2*>(&modal);
    if (detail == nullptr) return;
    seen->opened = true;
    seen->file = detail->StaticText1()->text();
    seen->room = detail->StaticText2()->text();
    seen->report = detail->Memo1()->toPlainText().split(QLatin1Char('\n'));
    // The focus arrives with the window's activation, which a busy machine
    // may deliver a little after the window shows.
    seen->okHasFocus = QTest::qWaitFor([detail] { return detail->BitBtn1()->hasFocus(); }, 5000);
    seen->frame = detail->frameGeometry();
    QStatusTipEvent tip(detail->Memo1()->statusTip());
    QApplication::sendEvent(detail->Memo1(), &tip);
    seen->memoHint = form.statusBar()->currentMessage();
    QTest::keyClick(detail->BitBtn1(), Qt::Key_Return);
  });
  return seen;
}

void ChooseRadio(TForm1& form, const char* group, int item) {
  auto* box = form.findChild<QGroupBox*>(QString::fromLatin1(group));
  QTest::mouseClick(box->findChildren<QRadioButton*>().at(item), Qt::LeftButton);
}

}  // namespace

class RoomListTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    sample_ = fixture_->WriteSampleStore();
  }
  void cleanup() { fixture_.reset(); }

  void forumSelectionListsItsRooms();
  void patiosThatShowTheSameListTheirOwnRooms();
  void sortChoicesSortTheListedRows_data();
  void sortChoicesSortTheListedRows();
  void roomSelectionShowsItsNameAndHint();
  void enterOpensTheDetailWindowAndEnterClosesIt();
  void doubleClickAndButtonOpenTheDetailWindow();
  void noSelectedRoomSaysSo();
  void analysisErrorsReachTheErrorHandler_data();
  void analysisErrorsReachTheErrorHandler();

 private:
  QTreeWidget* Forums() const { return fixture_->Find<QTreeWidget>(QStringLiteral("ListView1")); }
  QTreeWidget* Rooms() const { return fixture_->Find<QTreeWidget>(QStringLiteral("ListView2")); }
  // The forum FXYZ selected from the keyboard, so no hint of the mouse
  // stands in the status bar.
  TForm1& StartOnFxyz() {
    TForm1& form = fixture_->Start();
    Forums()->setFocus();
    Forums()->setCurrentItem(Forums()->topLevelItem(1));
    return form;
  }
  void SelectRoom(int row) {
    Rooms()->setFocus();
    Rooms()->setCurrentItem(Rooms()->topLevelItem(row));
  }

  std::unique_ptr<WindowFixture> fixture_;
  SampleStore sample_;
};

void RoomListTest::forumSelectionListsItsRooms() {
  StartOnFxyz();
  QCOMPARE(Column(Rooms(), 0), (QStringList{"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG"}));
  QStringList names = Column(Rooms(), 1);
  QVERIFY2(names[0].startsWith(QStringLiteral(">雑談")), qPrintable(names[0]));
  QCOMPARE(names.mid(1), (QStringList{QStringLiteral("質問と回答"), QStringLiteral("過去ログ")}));
  QCOMPARE(Column(Rooms(), 2), (QStringList{"99/12/31", "00/01/01", "98/05/01"}));
  QCOMPARE(Column(Rooms(), 3), (QStringList{"01/01/02", "01/01/03", "98/05/02"}));
  QCOMPARE(fixture_->Find<QLabel>(QStringLiteral("StaticText3"))->text(), QString());
}

// PATIOs named "é" and "ü" both show "?", and each lists its own folder's rooms.
void RoomListTest::patiosThatShowTheSameListTheirOwnRooms() {
  fixture_->store.WriteLog(fixture_->store.AddPatio("é"), "MES_01.LOG", "\r\n");
  fixture_->store.WriteLog(fixture_->store.AddPatio("ü"), "MES_02.LOG", "\r\n");
  fixture_->Start();
  QStringList listed;
  for (int row = 0; row < Forums()->topLevelItemCount(); ++row) {
    if (Forums()->topLevelItem(row)->text(1) != QStringLiteral("?")) continue;
    Forums()->setFocus();
    Forums()->setCurrentItem(Forums()->topLevelItem(row));
    QCOMPARE(fixture_->Find<QLabel>(QStringLiteral("StaticText2"))->text(), QStringLiteral("PATIO\\?"));
    listed << Column(Rooms(), 0);
  }
  listed.sort();
  QCOMPARE(listed, (QStringList{"MES_01.LOG", "MES_02.LOG"}));
}

void RoomListTest::sortChoicesSortTheListedRows_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<int>("order");
  QTest::addColumn<QStringList>("files");
  // clang-format off
  QTest::newRow("file name ascending") << 0 << 0 << QStringList{"MES_01.LOG", "MES_10.LOG", "AR_00001.LOG"};
  QTest::newRow("file name descending") << 0 << 1 << QStringList{"MES_10.LOG", "MES_01.LOG", "AR_00001.LOG"};
  QTest::newRow("compaction ascending") << 1 << 0 << QStringList{"AR_00001.LOG", "MES_01.LOG", "MES_10.LOG"};
  QTest::newRow("compaction descending") << 1 << 1 << QStringList{"MES_10.LOG", "MES_01.LOG", "AR_00001.LOG"};
  // clang-format on
}

void RoomListTest::sortChoicesSortTheListedRows() {
  QFETCH(int, type);
  QFETCH(int, order);
  QFETCH(QStringList, files);
  TForm1& form = StartOnFxyz();
  ClickRow(Rooms(), 1);
  ChooseRadio(form, "RadioGroup2", type);
  ChooseRadio(form, "RadioGroup1", order);
  QCOMPARE(Column(Rooms(), 0), files);
  QCOMPARE(Rooms()->selectedItems().front()->text(0), QStringLiteral("MES_10.LOG"));
  QCOMPARE(fixture_->Find<QLabel>(QStringLiteral("StaticText3"))->text(), QStringLiteral("質問と回答"));
}

void RoomListTest::roomSelectionShowsItsNameAndHint() {
  StartOnFxyz();
  ClickRow(Rooms(), 2);
  QCOMPARE(fixture_->Find<QLabel>(QStringLiteral("StaticText3"))->text(), QStringLiteral("過去ログ"));

  QTest::mouseMove(Rooms()->viewport(), CellPoint(Rooms(), 1, 1));
  QCOMPARE(fixture_->StatusText(), QStringLiteral("MES_10.LOG 質問と回答"));
  QCOMPARE(Rooms()->toolTip(), QStringLiteral("会議室の一覧"));
  QTest::mouseMove(Rooms()->viewport(), CellPoint(Rooms(), 2, 1) + QPoint(0, 80));
  QCOMPARE(fixture_->StatusText(), QStringLiteral("会議室の一覧"));
}

void RoomListTest::enterOpensTheDetailWindowAndEnterClosesIt() {
  TForm1& form = StartOnFxyz();
  SelectRoom(0);
  auto seen = CloseDetailWithEnter(form);
  QSignalSpy statusTexts(form.statusBar(), &QStatusBar::messageChanged);
  QTest::keyClick(Rooms(), Qt::Key_Return);

  QVERIFY(seen->opened);
  QVERIFY(!statusTexts.isEmpty());
  QCOMPARE(statusTexts.first().at(0).toString(), QStringLiteral("ﾛｸﾞﾌｧｲﾙの詳細情報を取得中..."));
  QCOMPARE(seen->file, QLatin1Char(' ') + FromUtf8(sample_.fxyz) + QStringLiteral("MES_01.LOG"));
  QVERIFY(seen->room.startsWith(QStringLiteral(" >雑談")));
  QCOMPARE(seen->report.value(0), QStringLiteral("タイムスタンプ： 01/01/02 03:04:06"));
  QVERIFY(seen->report.contains(QStringLiteral("最終コンパクト化： 99/12/31")));
  QVERIFY(seen->report.contains(QStringLiteral("ﾛｸﾞのｺﾝﾊﾟｸﾄ化が完了しています")));
  QVERIFY(seen->okHasFocus);
  QCOMPARE(seen->memoHint, QStringLiteral("ログファイルの詳細情報"));
  QRect main = form.frameGeometry();
  QCOMPARE(seen->frame.topLeft(), QPoint(main.left() + (main.width() - seen->frame.width()) / 2,
                                         main.top() + (main.height() - seen->frame.height()) / 2));

  QVERIFY(!fixture_->form2->isVisible());
  QCOMPARE(fixture_->form2->result(), int(QDialog::Accepted));
  QCOMPARE(fixture_->StatusText(), QString());
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void RoomListTest::doubleClickAndButtonOpenTheDetailWindow() {
  TForm1& form = StartOnFxyz();
  auto seen = CloseDetailWithEnter(form);
  DoubleClick(Rooms()->viewport(), CellPoint(Rooms(), 1, 1));
  QVERIFY(seen->opened);
  QVERIFY(seen->file.endsWith(QStringLiteral("MES_10.LOG")));
  QCOMPARE(seen->room, QStringLiteral(" 質問と回答"));

  seen = CloseDetailWithEnter(form);
  QTest::mouseClick(fixture_->Find<QPushButton>(QStringLiteral("BitBtn1")), Qt::LeftButton);
  QVERIFY(seen->opened);
  QVERIFY(seen->file.endsWith(QStringLiteral("MES_10.LOG")));
}

// Enter and the button say in the status bar that no room is selected; no
// box, no window.
void RoomListTest::noSelectedRoomSaysSo() {
  TForm1& form = StartOnFxyz();
  auto seen = CloseDetailWithEnter(form);
  QTest::keyClick(Rooms(), Qt::Key_Return);
  QCOMPARE(fixture_->StatusText(), QStringLiteral("会議室が選択されていません"));
  form.statusBar()->clearMessage();
  fixture_->Find<QPushButton>(QStringLiteral("BitBtn1"))->click();
  QCOMPARE(fixture_->StatusText(), QStringLiteral("会議室が選択されていません"));

  // A row was selected, but the double click below the rows selects none.
  ClickRow(Rooms(), 0);
  QPoint below = CellPoint(Rooms(), 2, 1) + QPoint(0, 80);
  DoubleClick(Rooms()->viewport(), below);
  QTest::qWait(100);
  QVERIFY(!seen->opened);
  QCOMPARE(fixture_->prompts.Log(), QStringList());
}

void RoomListTest::analysisErrorsReachTheErrorHandler_data() {
  QTest::addColumn<bool>("removeLog");
  // clang-format off
  QTest::newRow("log removed after listing") << true;
  QTest::newRow("article date month 13") << false;
  // clang-format on
}

void RoomListTest::analysisErrorsReachTheErrorHandler() {
  QFETCH(bool, removeLog);
  TForm1& form = StartOnFxyz();
  SelectRoom(0);
  std::string log = sample_.fxyz + "MES_01.LOG";
  if (removeLog) {
    QVERIFY(std::remove(log.c_str()) == 0);
  } else {
    fixtures::LogBuilder bad;
    bad.Line(fixtures::ArticleHeaderLine(1, "ABC12345", "taro", "title"))
        .Line(fixtures::ArticleDateLine(MakeDateTime(1997, 13, 1, 12, 0)));
    WriteBytes(log, bad.Bytes());
  }
  auto seen = CloseDetailWithEnter(form);
  QSignalSpy statusTexts(form.statusBar(), &QStatusBar::messageChanged);
  QTest::keyClick(Rooms(), Qt::Key_Return);

  QVERIFY(!seen->opened);
  QCOMPARE(statusTexts.size(), 2);
  QCOMPARE(fixture_->prompts.Log().size(), 1);
  QVERIFY(fixture_->prompts.Log().front().startsWith(QStringLiteral("error:")));
  QCOMPARE(fixture_->StatusText(), QString());
  QVERIFY(QApplication::overrideCursor() == nullptr);
  QVERIFY(form.isVisible());
}

QTEST_MAIN(RoomListTest)
#include "room_list_test.moc"

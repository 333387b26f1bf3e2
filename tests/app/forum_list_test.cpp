// The forum list: the GoCommand column command, checking and unchecking all,
// check marks against selection, and the hints under the mouse.

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include "widgets/check_list_view.h"
#include "window_fixture.h"

using namespace tessik;
using namespace tessik::testing;

namespace {

void ClickHeader(QTreeWidget* list, int column) {
  QHeaderView* header = list->header();
  QPoint at(header->sectionViewportPosition(column) + 10, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The middle of the row's check box.
QPoint CheckBoxPoint(const CheckListView* list, int row) {
  QRect cell = list->visualItemRect(list->topLevelItem(row));
  int first = -1;
  int last = -1;
  for (int x = cell.left(); x < cell.left() + 40; ++x)
    if (list->CheckBoxAt({x, cell.center().y()}).isValid()) {
      if (first < 0) first = x;
      last = x;
    }
  return first < 0 ? QPoint() : QPoint((first + last) / 2, cell.center().y());
}

}  // namespace

class ForumListTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

  void goCommandHeaderTurnsTheOrder();
  void insertAndDeleteMarkEveryForum_data();
  void insertAndDeleteMarkEveryForum();
  void checkMarksRecountAndSelectionLoadsRooms();
  void hoverShowsTheForumInTheStatusBar();
  void rebuiltListLeavesNoHintOfAGoneForum();
  void selectingScrollsOnlyUpAndDown();

 private:
  QTreeWidget* Forums() const { return fixture_->Find<QTreeWidget>(QStringLiteral("ListView1")); }
  std::unique_ptr<WindowFixture> fixture_;
};

void ForumListTest::goCommandHeaderTurnsTheOrder() {
  fixture_->WriteSampleStore();
  TForm1& form = fixture_->Start();
  ClickRow(Forums(), 1);
  QCOMPARE(form.CurrentForum(), std::string("FXYZ"));

  ClickHeader(Forums(), 0);
  QCOMPARE(Forums()->headerItem()->text(0), QStringLiteral("GoCommand↑"));
  QVERIFY(!form.ForumSortAscending());
  QCOMPARE(Column(Forums(), 0), (QStringList{"PATIO", "FXYZ", "FABC"}));
  QCOMPARE(Forums()->selectedItems().front()->text(0), QStringLiteral("FXYZ"));

  ClickHeader(Forums(), 1);
  QCOMPARE(Column(Forums(), 0), (QStringList{"PATIO", "FXYZ", "FABC"}));
  QCOMPARE(Forums()->headerItem()->text(0), QStringLiteral("GoCommand↑"));

  ClickHeader(Forums(), 0);
  QCOMPARE(Forums()->headerItem()->text(0), QStringLiteral("GoCommand↓"));
  QCOMPARE(Column(Forums(), 0), (QStringList{"FABC", "FXYZ", "PATIO"}));
  QCOMPARE(form.CurrentForum(), std::string("FXYZ"));
}

void ForumListTest::insertAndDeleteMarkEveryForum_data() {
  QTest::addColumn<bool>("withStore");
  QTest::addColumn<QString>("afterInsert");
  QTest::addColumn<QString>("afterDelete");
  // clang-format off
  QTest::newRow("three forums") << true << "   3 checked /   3 Forum/Patio" << "   0 checked /   3 Forum/Patio";
  QTest::newRow("empty list") << false << "   0 checked /   0 Forum/Patio" << "   0 checked /   0 Forum/Patio";
  // clang-format on
}

void ForumListTest::insertAndDeleteMarkEveryForum() {
  QFETCH(bool, withStore);
  QFETCH(QString, afterInsert);
  QFETCH(QString, afterDelete);
  if (withStore) fixture_->WriteSampleStore();
  TForm1& form = fixture_->Start();
  Forums()->setFocus();

  QTest::keyClick(Forums(), Qt::Key_Insert);
  QCOMPARE(fixture_->CountPanel(), afterInsert);
  for (const ForumEntry& entry : form.ForumEntries()) QVERIFY(entry.Checked);
  QVERIFY(form.CurrentForum().empty());
  QVERIFY(form.RoomEntries().empty());
  QVERIFY(form.ForumChangeEnabled());

  QTest::keyClick(Forums(), Qt::Key_Delete);
  QCOMPARE(fixture_->CountPanel(), afterDelete);
  for (const ForumEntry& entry : form.ForumEntries()) QVERIFY(!entry.Checked);
  QVERIFY(form.CurrentForum().empty());
}

void ForumListTest::checkMarksRecountAndSelectionLoadsRooms() {
  fixture_->WriteSampleStore();
  TForm1& form = fixture_->Start();
  auto* forums = static_cast<CheckListView*>(Forums());
  auto* rooms = fixture_->Find<QTreeWidget>(QStringLiteral("ListView2"));

  ClickRow(forums, 1);
  QCOMPARE(form.CurrentForum(), std::string("FXYZ"));
  QCOMPARE(rooms->topLevelItemCount(), 3);
  QCOMPARE(fixture_->Find<QLabel>(QStringLiteral("StaticText2"))->text(), QStringLiteral("FXYZ"));

  // The check box of another forum: marked and counted, the rooms stay.
  QPoint box = CheckBoxPoint(forums, 2);
  QVERIFY(!box.isNull());
  QTest::mouseClick(forums->viewport(), Qt::LeftButton, Qt::NoModifier, box);
  QVERIFY(form.ForumEntries()[2].Checked);
  QCOMPARE(fixture_->CountPanel(), QStringLiteral("   1 checked /   3 Forum/Patio"));
  QCOMPARE(form.CheckedForumCount(), 1);
  QCOMPARE(form.CurrentForum(), std::string("FXYZ"));
  QCOMPARE(forums->selectedItems().front()->text(0), QStringLiteral("FXYZ"));

  // Space marks the selected forum: counted, not reloaded.
  ClickRow(rooms, 0);
  QTest::keyClick(forums, Qt::Key_Space);
  QCOMPARE(fixture_->CountPanel(), QStringLiteral("   2 checked /   3 Forum/Patio"));
  QVERIFY(!fixture_->Find<QLabel>(QStringLiteral("StaticText3"))->text().isEmpty());

  // Another selection loads that forum's rooms.
  QTest::keyClick(forums, Qt::Key_Down);
  QCOMPARE(form.CurrentForum(), std::string("PATIO\\Garden"));
  QCOMPARE(Column(rooms, 0), QStringList{"MES_01.LOG"});
  QCOMPARE(fixture_->Find<QLabel>(QStringLiteral("StaticText2"))->text(), QStringLiteral("PATIO\\Garden"));
  QCOMPARE(fixture_->Find<QLabel>(QStringLiteral("StaticText3"))->text(), QString());
  QCOMPARE(fixture_->CountPanel(), QStringLiteral("   2 checked /   3 Forum/Patio"));
}

void ForumListTest::hoverShowsTheForumInTheStatusBar() {
  fixture_->WriteSampleStore();
  fixture_->store.WriteLog(fixture_->store.AddForum("FLONGGOCOMMAND"), "MES_01.LOG", "\r\n");
  fixture_->Start();
  QTreeWidget* forums = Forums();
  QCOMPARE(Column(forums, 0), (QStringList{"FABC", "FLONGGOCOMMAND", "FXYZ", "PATIO"}));

  QTest::mouseMove(forums->viewport(), CellPoint(forums, 2, 1));
  QCOMPARE(fixture_->StatusText(), QStringLiteral("FXYZ         ＸＹＺフォーラム（FXYZ） "));
  QCOMPARE(forums->toolTip(), QStringLiteral("フォーラム/PATIOの一覧"));

  QTest::mouseMove(forums->viewport(), CellPoint(forums, 1, 0));
  QCOMPARE(fixture_->StatusText(), QStringLiteral("FLONGGOCOMMAND "));

  QTest::mouseMove(forums->viewport(), CellPoint(forums, 3, 0));
  QCOMPARE(fixture_->StatusText(), QStringLiteral("PATIO        Garden"));

  QPoint below = CellPoint(forums, 3, 0) + QPoint(0, 60);
  QTest::mouseMove(forums->viewport(), below);
  QCOMPARE(fixture_->StatusText(), QStringLiteral("フォーラム/PATIOの一覧"));
}

// A rebuilt list leaves no hint about a forum in the status bar: away from
// the list the bar is emptied; over it, the hint is the list's own.
void ForumListTest::rebuiltListLeavesNoHintOfAGoneForum() {
  fixture_->WriteSampleStore();
  TForm1& form = fixture_->Start();
  QTreeWidget* forums = Forums();
  const QString fxyz = QStringLiteral("FXYZ         ＸＹＺフォーラム（FXYZ） ");

  QTest::mouseMove(forums->viewport(), CellPoint(forums, 1, 1));
  QCOMPARE(fixture_->StatusText(), fxyz);
  QCursor::setPos(form.mapToGlobal(QPoint(600, 20)));
  form.ComboBox1Change();
  QCOMPARE(fixture_->StatusText(), QString());

  QCursor::setPos(forums->viewport()->mapToGlobal(CellPoint(forums, 1, 1)));
  QTest::mouseMove(forums->viewport(), CellPoint(forums, 1, 1));
  QCOMPARE(fixture_->StatusText(), fxyz);
  form.ComboBox1Change();
  QCOMPARE(fixture_->StatusText(), QStringLiteral("フォーラム/PATIOの一覧"));
}

// A click on a forum's long name selects it without scrolling the check
// boxes and GoCommands out of sight; a rebuilt list starts at its left edge.
void ForumListTest::selectingScrollsOnlyUpAndDown() {
  fixture_->WriteSampleStore();
  TForm1& form = fixture_->Start();
  QTreeWidget* forums = Forums();
  QScrollBar* sideways = forums->horizontalScrollBar();
  QVERIFY(sideways->maximum() > 0);
  // The list brings a clicked cell into view once a double click can no
  // longer come.
  const int settled = QApplication::doubleClickInterval() + 300;
  ClickRow(forums, 1, 1);
  QCOMPARE(form.CurrentForum(), std::string("FXYZ"));
  QTest::qWait(settled);
  QCOMPARE(sideways->value(), 0);

  sideways->setValue(sideways->maximum());
  QTest::mouseClick(forums->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(forums->viewport()->width() / 2, CellPoint(forums, 0, 1).y()));
  QCOMPARE(form.CurrentForum(), std::string("FABC"));
  QTest::qWait(settled);
  QCOMPARE(sideways->value(), sideways->maximum());

  form.ComboBox1Change();
  QCOMPARE(forums->topLevelItemCount(), 3);
  QCOMPARE(sideways->value(), 0);
}

QTEST_MAIN(ForumListTest)
#include "forum_list_test.moc"

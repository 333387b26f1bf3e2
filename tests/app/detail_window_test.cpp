// The detail window at its fixed size, with the window's font at its pixel
// height: every line of a report is in view without scrolling, only lines
// wider than the report area wrap, the file field shows the end of a long
// path with the whole path in its tooltip, and Enter or Esc closes it.

#include "app/detail_window.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>
#include <QtTest>

#include "app/qt_text.h"
#include "roomlogs/detail_report.h"
#include "roomlogs/log_analysis.h"
#include "widgets/path_label.h"

using namespace tessik;

namespace {

const QString kPath = QStringLiteral("/home/user/.wine/drive_c/Program Files/Tarvello/LOG/FTARV/MES_11.LOG");

// A log with every line the report can have: articles, a gain of whole
// clusters, and duplicated or unsorted articles.
std::vector<std::string> LongestReport(int64_t size, int64_t freed = 70000) {
  LogAnalysis a;
  a.FileSize = size;
  a.TimeStamp = MakeDateTime(2001, 6, 15, 21, 51, 42);
  a.ClusterSize = 4096;
  a.LineCount = 28998;
  a.ArticleCount = 1560;
  a.LowestNumber = 1;
  a.HighestNumber = 1500;
  a.EarliestDate = MakeDateTime(2000, 10, 10);
  a.LatestDate = MakeDateTime(2001, 6, 15);
  a.FirstHeaderBytes = 60;
  a.ArticleBytes = size - freed;
  a.Irregular = true;
  return DetailReportLines(a, "00/10/10");
}

// How many lines each report line takes in the report area.
QList<int> LinesTaken(QTextEdit& memo) {
  QList<int> taken;
  for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
    taken << block.layout()->lineCount();
  return taken;
}

}  // namespace

class DetailWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyLineIsInViewWithoutScrolling_data();
  void everyLineIsInViewWithoutScrolling();
  void fileFieldShowsTheEndOfThePath();
  void enterAndEscClose_data();
  void enterAndEscClose();
};

void DetailWindowTest::everyLineIsInViewWithoutScrolling_data() {
  QTest::addColumn<qint64>("size");
  QTest::addColumn<qint64>("freed");
  QTest::addColumn<QList<int>>("taken");
  // The gain and the note on duplicates are wider than the area; the note on
  // deletions is not, and wraps no word of its own onto a line.
  QTest::newRow("a log of 1.6 MB") << qint64(1681865) << qint64(70000) << QList<int>({1, 1, 1, 1, 1, 1, 2, 1, 1, 2});
  // The clusters' line of a log of 2 GB that a compaction halves wraps too.
  QTest::newRow("a log of 2 GB") << qint64(2147000000) << qint64(1073500000)
                                 << QList<int>({1, 1, 1, 1, 1, 1, 2, 2, 1, 2});
}

void DetailWindowTest::everyLineIsInViewWithoutScrolling() {
  QFETCH(qint64, size);
  QFETCH(qint64, freed);
  QFETCH(QList<int>, taken);
  TForm2 form;
  form.Fill(kPath, QStringLiteral("質問と回答"), LongestReport(size, freed));
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.size(), QSize(364, 205));
  QCOMPARE(form.Memo1()->font().pixelSize(), 12);
  QCOMPARE(LinesTaken(*form.Memo1()), taken);
  QCOMPARE(form.Memo1()->verticalScrollBar()->maximum(), 0);
  const QSizeF used = form.Memo1()->document()->documentLayout()->documentSize();
  QVERIFY2(used.height() <= form.Memo1()->viewport()->height(), qPrintable(QString::number(used.height())));
  // The area stays inside the window, left of the OK button.
  QVERIFY(form.rect().contains(form.Memo1()->geometry()));
  QVERIFY(form.Memo1()->geometry().right() < form.BitBtn1()->geometry().left());
}

void DetailWindowTest::fileFieldShowsTheEndOfThePath() {
  TForm2 form;
  form.Fill(kPath, QStringLiteral("質問と回答"), LongestReport(1681865));
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  TPathLabel* field = form.StaticText1();
  QCOMPARE(field->text(), QLatin1Char(' ') + kPath);
  QVERIFY2(field->ShownText().startsWith(QChar(0x2026)), qPrintable(field->ShownText()));
  QVERIFY2(field->ShownText().endsWith(QStringLiteral("/FTARV/MES_11.LOG")), qPrintable(field->ShownText()));
  QCOMPARE(field->TooltipText(), QLatin1Char(' ') + kPath);
}

void DetailWindowTest::enterAndEscClose_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Enter") << int(Qt::Key_Return);
  QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void DetailWindowTest::enterAndEscClose() {
  QFETCH(int, key);
  TForm2 form;
  form.Fill(kPath, QStringLiteral("雑談"), LongestReport(5000000));
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QTRY_VERIFY(form.BitBtn1()->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
  QVERIFY(!form.isVisible());
  QCOMPARE(form.result(), int(QDialog::Accepted));
}

QTEST_MAIN(DetailWindowTest)
#include "detail_window_test.moc"

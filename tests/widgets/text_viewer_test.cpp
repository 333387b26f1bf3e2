// The program's own text window: the whole file, read-only, UTF-8 or
// Shift-JIS, with a scroll bar; Esc closes it.

#include "widgets/text_viewer.h"
#include "text/codec.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace tessik;

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TextViewerTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

 private slots:
  void ShowsTheWholeFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QByteArray longUtf8 = QByteArray("Tessik\r\n") + QByteArray(2000, 'x') + "\r\n会議室";
    // clang-format off
    QTest::newRow("utf-8, longer than a preview") << longUtf8
                                                  << "Tessik\n" + QString(2000, 'x') + QString::fromUtf8("\n会議室");
    QTest::newRow("shift-jis") << QByteArray(Sjis("会議室\r\nｶﾅ").c_str()) << QString::fromUtf8("会議室\nｶﾅ");
    // clang-format on
  }
  void ShowsTheWholeFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = folder_.filePath(QStringLiteral("Tessik.TXT"));
    QVERIFY(WriteFile(path, bytes));
    QFont face;
    face.setFamilies({QStringLiteral("IPAGothic")});
    TTextViewer viewer(face);
    QString error;
    QVERIFY(viewer.Open(path, error));
    QCOMPARE(viewer.Pane()->toPlainText(), text);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Tessik.TXT"));
    QVERIFY(viewer.Pane()->isReadOnly());
    QCOMPARE(viewer.Pane()->font().family(), QStringLiteral("IPAGothic"));
    QCOMPARE(viewer.Pane()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }

  void EscCloses() {
    TTextViewer viewer{QFont()};
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QTest::keyClick(viewer.Pane(), Qt::Key_Escape);
    QVERIFY(!viewer.isVisible());
  }

  void AMissingFileIsReported() {
    TTextViewer viewer{QFont()};
    QString error;
    QVERIFY(!viewer.Open(folder_.filePath(QStringLiteral("missing.TXT")), error));
    QVERIFY(error.contains(QStringLiteral("missing.TXT")));
  }
};

QTEST_MAIN(TextViewerTest)
#include "text_viewer_test.moc"

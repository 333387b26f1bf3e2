// The path field: a long path shows its end, the whole of it in the tooltip.

#include "widgets/path_label.h"

#include <QFontMetrics>
#include <QTest>

using namespace tessik;

class PathLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void LongPathShowsItsEnd() {
    TPathLabel field;
    field.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field.setToolTip(QStringLiteral("the field"));
    field.resize(120, 17);
    const QString path = QStringLiteral("/home/user/.wine/drive_c/Program Files/Tarvello97/TARVELLO/");
    field.setText(path);
    const QString shown = field.ShownText();
    QVERIFY(shown.startsWith(QChar(0x2026)));
    QVERIFY(path.endsWith(shown.mid(1)));
    QVERIFY(shown.size() > 10);
    QVERIFY(field.fontMetrics().horizontalAdvance(shown) <= field.contentsRect().width());
    QCOMPARE(field.TooltipText(), path);
    QCOMPARE(field.text(), path);
  }

  void ShortPathShowsWhole() {
    TPathLabel field;
    field.setToolTip(QStringLiteral("the field"));
    field.resize(225, 17);
    field.setText(QStringLiteral("/opt/TARVELLO/"));
    QCOMPARE(field.ShownText(), QStringLiteral("/opt/TARVELLO/"));
    QCOMPARE(field.TooltipText(), QStringLiteral("the field"));
  }
};

QTEST_MAIN(PathLabelTest)
#include "path_label_test.moc"

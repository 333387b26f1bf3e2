// The status bar of hints: a long hint is drawn narrower and read whole;
// only one too long even then is cut, with "…".

#include "widgets/hint_bar.h"

#include <QFontMetricsF>
#include <QTest>

using namespace tessik;

namespace {

qreal Width(const THintBar::Fitted& fitted) { return QFontMetricsF(fitted.font).horizontalAdvance(fitted.text); }

}  // namespace

class HintBarTest : public QObject {
  Q_OBJECT

 private slots:
  void HintsFitTheBar_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("narrowed");
    QTest::addColumn<bool>("whole");
    const QString menuHint = QString::fromUtf8(
        "指定された条件に一致するﾛｸﾞﾌｧｲﾙの詳細情報を一括表示します。ﾌｧｲﾙの数、ｻｲｽﾞによって表示までに"
        "時間がかかる場合があります。");
    QTest::newRow("short") << QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報表示") << false << true;
    QTest::newRow("a little too long") << menuHint << true << true;
    QTest::newRow("far too long") << menuHint + menuHint << true << false;
  }
  void HintsFitTheBar() {
    QFETCH(QString, hint);
    QFETCH(bool, narrowed);
    QFETCH(bool, whole);
    QWidget window;
    window.resize(650, 40);
    auto* bar = new THintBar(&window);
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(12);
    bar->setFont(font);
    bar->setGeometry(0, 20, 650, 19);
    bar->showMessage(hint);
    const THintBar::Fitted fitted = bar->FittedMessage();
    QVERIFY(Width(fitted) <= bar->MessageRect().width());
    QCOMPARE(fitted.font.stretch() != QFont::AnyStretch && fitted.font.stretch() < 100, narrowed);
    QCOMPARE(fitted.text == hint, whole);
    if (!whole) QVERIFY(fitted.text.endsWith(QChar(0x2026)));
    if (narrowed) QVERIFY(fitted.font.stretch() >= 75);
  }
};

QTEST_MAIN(HintBarTest)
#include "hint_bar_test.moc"

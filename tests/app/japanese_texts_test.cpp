// Qt's own texts and the locale are Japanese, whatever the user's locale.

#include "app/japanese_texts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>

using namespace tessik;

class JapaneseTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(SpeakJapanese(*QCoreApplication::instance()));
  }

  void fileDialogsSpeakJapanese_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("japanese");
    // clang-format off
    QTest::newRow("look in") << "QFileDialog" << "Look in:" << "";
    QTest::newRow("file name") << "QFileDialog" << "File &name:" << "";
    QTest::newRow("save as") << "QFileDialog" << "Save As" << "";
    QTest::newRow("cancel") << "QPlatformTheme" << "Cancel" << QStringLiteral("キャンセル");
    // clang-format on
  }
  void fileDialogsSpeakJapanese() {
    QFETCH(QString, context);
    QFETCH(QString, english);
    QFETCH(QString, japanese);
    const QString shown = QCoreApplication::translate(context.toLatin1().constData(), english.toLatin1().constData());
    QVERIFY2(shown != english, qPrintable(shown));
    if (!japanese.isEmpty()) QCOMPARE(shown, japanese);
  }

  void textFieldMenusSpeakJapanese() {
    QLineEdit field;
    field.setText(QStringLiteral("text"));
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList captions;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) captions << action->text();
    QVERIFY(!captions.isEmpty());
    for (const QString& caption : captions)
      QVERIFY2(caption.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}]"))), qPrintable(caption));
  }

  void datesAreJapanese() {
    QCOMPARE(QLocale().language(), QLocale::Japanese);
    QCOMPARE(QLocale().dayName(1), QStringLiteral("月曜日"));
    QCOMPARE(QLocale().monthName(1, QLocale::LongFormat), QStringLiteral("1月"));
  }
};

QTEST_MAIN(JapaneseTextsTest)
#include "japanese_texts_test.moc"

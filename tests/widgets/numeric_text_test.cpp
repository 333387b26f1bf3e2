// The value-text rules of the numeric field: display grouping and reading
// any written or pasted text into a number within the limits.

#include "widgets/numeric_text.h"
#include "text/codec.h"

#include <QTest>

using namespace tessik;

class NumericTextTest : public QObject {
  Q_OBJECT

 private slots:
  void Formats_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("three digits") << "123" << true << "123";
    QTest::newRow("four digits") << "1234" << true << "1,234";
    QTest::newRow("negative with fraction") << "-1234567.891" << true << "-1,234,567.891";
    QTest::newRow("fraction never grouped") << "1.23456" << true << "1.23456";
    QTest::newRow("lone sign") << "-" << true << "-";
    QTest::newRow("lone point") << "." << true << ".";
    QTest::newRow("trailing point") << "123456." << true << "123,456.";
    QTest::newRow("without separators") << "-1234567.5" << false << "-1234567.5";
    // clang-format on
  }
  void Formats() {
    QFETCH(QString, value);
    QFETCH(bool, comma);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(FormatNumericText(value.toStdString(), comma)), shown);
  }

  // The text is given in UTF-8 here and read as the CP932 it converts to.
  void Parses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("integerLength");
    QTest::addColumn<int>("decimalLength");
    QTest::addColumn<bool>("minus");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("separators dropped") << "1,234" << 9 << 3 << true << "1234";
    QTest::newRow("letter ends the number") << "12a34" << 9 << 3 << true << "12";
    QTest::newRow("leading blank") << " 12" << 9 << 3 << true << "";
    QTest::newRow("full-width 12.5") << "１２．５" << 9 << 3 << true << "12.5";
    QTest::newRow("full-width minus and comma") << "－１，２３４" << 9 << 3 << true << "-1234";
    QTest::newRow("other double-byte ends") << "12円34" << 9 << 3 << true << "12";
    QTest::newRow("integer cut to limit") << "-12345" << 3 << 3 << true << "-123";
    QTest::newRow("too many before point") << "12345.6" << 3 << 3 << true << "";
    QTest::newRow("fraction cut") << "1.23456" << 9 << 3 << true << "1.234";
    QTest::newRow("second point ends") << "1.2.3" << 9 << 3 << true << "1.2";
    QTest::newRow("no point allowed") << "12.5" << 9 << 0 << true << "12";
    QTest::newRow("no minus allowed") << "-12" << 9 << 3 << false << "";
    QTest::newRow("minus not first") << "1-2" << 9 << 3 << true << "1";
    QTest::newRow("minus after a dropped comma") << ",-5" << 9 << 3 << true << "";
    QTest::newRow("lone sign kept") << "-" << 9 << 3 << true << "-";
    QTest::newRow("nine digits negative") << "-123456789" << 9 << 3 << true << "-123456789";
    // clang-format on
  }
  void Parses() {
    QFETCH(QString, text);
    QFETCH(int, integerLength);
    QFETCH(int, decimalLength);
    QFETCH(bool, minus);
    QFETCH(QString, value);
    const NumericLimits limits{integerLength, decimalLength, minus};
    QCOMPARE(QString::fromStdString(ParseNumericText(Utf8ToCp932(text.toStdString()), limits)), value);
  }

  void LeadByteCutOffAtTheEndEndsTheText() {
    const std::string text = std::string("12") + '\x82';
    QCOMPARE(ParseNumericText(text, {}), std::string("12"));
  }

  void NarrowsInputMethodCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("narrow");
    // clang-format off
    QTest::newRow("digit") << "７" << "7";
    QTest::newRow("minus") << "－" << "-";
    QTest::newRow("full stop") << "．" << ".";
    QTest::newRow("comma passes") << "，" << "，";
    QTest::newRow("kana passes") << "あ" << "あ";
    QTest::newRow("ascii passes") << "5" << "5";
    // clang-format on
  }
  void NarrowsInputMethodCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, narrow);
    QCOMPARE(QString(NarrowNumericChar(typed.at(0))), narrow);
  }
};

QTEST_APPLESS_MAIN(NumericTextTest)
#include "numeric_text_test.moc"

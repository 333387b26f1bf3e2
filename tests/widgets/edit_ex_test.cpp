// The thousands field: regrouping after each typed character, Text without
// separators, Enter and Tab left to the window.

#include "widgets/edit_ex.h"
#include "text/codec.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QTest>

using namespace tessik;

namespace {

// A dialog with the field, a default button and one more field.
struct Dialog {
  QDialog window;
  TEditEx* field;
  QPushButton* ok;
  TEditEx* next;

  Dialog() {
    field = new TEditEx(&window);
    field->setGeometry(10, 10, 100, 20);
    field->SetAlignment(taRightJustify);
    field->SetThousands(true);
    next = new TEditEx(&window);
    next->setGeometry(10, 40, 100, 20);
    ok = new QPushButton("OK", &window);
    ok->setGeometry(10, 70, 60, 24);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
  }

  bool Show() {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    field->setFocus();
    return field->hasFocus();
  }
};

QString Plain(const TEditEx& field) { return QString::fromStdString(field.Text()); }

}  // namespace

class EditExTest : public QObject {
  Q_OBJECT

 private slots:
  void InsertsSeparators_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("grouped");
    // clang-format off
    QTest::newRow("empty") << "" << "";
    QTest::newRow("three") << "123" << "123";
    QTest::newRow("four") << "1234" << "1,234";
    QTest::newRow("seven") << "1234567" << "1,234,567";
    QTest::newRow("sign counts as a character") << "-123" << "-,123";
    QTest::newRow("separators kept") << "1,000" << "1,,000";
    // clang-format on
  }
  void InsertsSeparators() {
    QFETCH(QString, text);
    QFETCH(QString, grouped);
    QCOMPARE(WithThousandsSeparators(text), grouped);
  }

  void RegroupsAfterEachTypedCharacter() {
    Dialog dialog;
    QVERIFY(dialog.Show());
    const QStringList shown = {"1", "12", "123", "1,234"};
    for (int i = 0; i < shown.size(); ++i) {
      QTest::keyClick(dialog.field, char('1' + i));
      QCOMPARE(dialog.field->text(), shown[i]);
      QCOMPARE(dialog.field->cursorPosition(), int(shown[i].size()));
    }
    QCOMPARE(Plain(*dialog.field), QString("1234"));
  }

  void KeepsTheCaretAtItsDistanceFromTheEnd() {
    Dialog dialog;
    QVERIFY(dialog.Show());
    QTest::keyClicks(dialog.field, "123");
    dialog.field->setCursorPosition(0);
    QTest::keyClick(dialog.field, '4');
    QCOMPARE(dialog.field->text(), QString("4,123"));
    QCOMPARE(dialog.field->cursorPosition(), 2);
    dialog.field->setSelection(2, 3);  // "123"
    QTest::keyClick(dialog.field, '9');
    QCOMPARE(dialog.field->text(), QString("49"));
    QCOMPARE(dialog.field->cursorPosition(), 2);
  }

  void DeleteWaitsForTheNextCharacterBackspaceDoesNot() {
    Dialog dialog;
    QVERIFY(dialog.Show());
    QTest::keyClicks(dialog.field, "1234567");
    QTest::keyClick(dialog.field, Qt::Key_Home);
    QTest::keyClick(dialog.field, Qt::Key_Delete);
    QCOMPARE(dialog.field->text(), QString(",234,567"));
    QTest::keyClick(dialog.field, Qt::Key_End);
    QTest::keyClick(dialog.field, Qt::Key_Backspace);
    QCOMPARE(dialog.field->text(), QString("23,456"));
  }

  void PasteWithCtrlVRegroups() {
    Dialog dialog;
    QVERIFY(dialog.Show());
    QApplication::clipboard()->setText("98765");
    QTest::keyClick(dialog.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dialog.field->text(), QString("98,765"));
  }

  void TextIsWrittenWithAndReadWithoutSeparators() {
    Dialog dialog;
    dialog.field->SetText("1234567");
    QCOMPARE(dialog.field->text(), QString("1,234,567"));
    QCOMPARE(Plain(*dialog.field), QString("1234567"));
    dialog.field->SetText("1,000");
    QCOMPARE(dialog.field->text(), QString("1,,000"));
    QVERIFY(dialog.Show());
    QTest::keyClick(dialog.field, Qt::Key_End);
    QTest::keyClick(dialog.field, '0');
    QCOMPARE(dialog.field->text(), QString("10,000"));
    // Written into the window directly (as by a spin button): not regrouped,
    // yet read without separators.
    dialog.field->setText("12,34,5");
    QCOMPARE(Plain(*dialog.field), QString("12345"));
  }

  void WithoutThousandsTheTextIsAsTyped() {
    Dialog dialog;
    dialog.field->SetThousands(false);
    QVERIFY(dialog.Show());
    QTest::keyClicks(dialog.field, "1,2345");
    QCOMPARE(Plain(*dialog.field), QString("1,2345"));
    dialog.field->SetThousands(true);
    QCOMPARE(dialog.field->text(), QString("12,345"));
    dialog.field->SetThousands(false);
    QCOMPARE(dialog.field->text(), QString("12,345"));
    dialog.field->SetText(Sjis("３００"));
    QCOMPARE(dialog.field->text(), QString::fromUtf8("３００"));
  }

  void EnterWorksTheDefaultButtonAndTabMovesOn() {
    Dialog dialog;
    QVERIFY(dialog.Show());
    QTest::keyClicks(dialog.field, "12");
    QTest::keyClick(dialog.field, Qt::Key_Tab);
    QVERIFY(dialog.next->hasFocus());
    QCOMPARE(dialog.field->text(), QString("12"));
    dialog.field->setFocus();
    QTest::keyClick(dialog.field, Qt::Key_Return);
    QCOMPARE(dialog.window.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.field->text(), QString("12"));
  }

  void LoadedSelectsTheWholeText() {
    Dialog dialog;
    dialog.field->SetText("1000");
    dialog.field->Loaded();
    QCOMPARE(dialog.field->selectedText(), QString("1,000"));
  }

  void AlignmentAndKeyPressHandler() {
    TEditEx field;
    QCOMPARE(field.Alignment(), taLeftJustify);
    QVERIFY(!field.Thousands());
    QVERIFY(field.alignment() & Qt::AlignLeft);
    field.SetAlignment(taCenter);
    QVERIFY(field.alignment() & Qt::AlignHCenter);
    field.OnKeyPress = [](QObject*, QChar& c) {
      if (c == QLatin1Char('x')) c = QChar();
    };
    QTest::keyClicks(&field, "1x2");
    QCOMPARE(field.text(), QString("12"));
  }
};

QTEST_MAIN(EditExTest)
#include "edit_ex_test.moc"

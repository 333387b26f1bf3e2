// The numeric field driven through real key, mouse, clipboard, menu and
// input-method events on a shown, active form.

#include "widgets/sa_num_edit.h"
#include "text/codec.h"
#include "widgets/widget_sound.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tessik;

namespace {

// A form with the field and one more control after it in the tab order.
struct Form {
  QWidget window;
  TSaNumEdit* field;
  QLineEdit* next;
  int beeps = 0;
  int changes = 0;

  Form() {
    field = new TSaNumEdit(&window);
    field->move(10, 10);
    next = new QLineEdit(&window);
    next->setGeometry(10, 60, 100, 20);
    window.resize(300, 100);
    field->OnChange = [this](QObject*) { ++changes; };
    SetWidgetBeep([this] { ++beeps; });
  }
  ~Form() { SetWidgetBeep({}); }

  bool Show() {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    field->setFocus(Qt::OtherFocusReason);
    return field->hasFocus();
  }
};

// Characters as keys: "\b" is Backspace and "\x7f" Delete.
void Type(QWidget* widget, const QString& keys) {
  for (const QChar c : keys) {
    if (c == QLatin1Char('\b'))
      QTest::keyClick(widget, Qt::Key_Backspace);
    else if (c.unicode() == 0x7f)
      QTest::keyClick(widget, Qt::Key_Delete);
    else
      QTest::keyClick(widget, c.toLatin1());
  }
}

QString Value(const TSaNumEdit& field) { return QString::fromStdString(field.Text()); }
QString Shown(const TSaNumEdit& field) { return QString::fromStdString(field.DisplayText()); }

void CommitFromInputMethod(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

void ContextMenu(QWidget* widget) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(widget, &event);
}

}  // namespace

class SaNumEditTest : public QObject {
  Q_OBJECT

 private slots:
  void NewFieldHasItsDefaults() {
    QWidget window;
    TSaNumEdit field(&window);
    QCOMPARE(field.Alignment(), taRightJustify);
    QVERIFY(field.AutoSelect());
    QVERIFY(field.AutoSize());
    QCOMPARE(field.BorderStyle(), bsSingle);
    QCOMPARE(field.BottomMargin(), 2);
    QVERIFY(field.Comma());
    QCOMPARE(field.DecimalLength(), 3);
    QVERIFY(!field.EnterFocusMove());
    QVERIFY(field.ErrorBeep());
    QVERIFY(field.HideSelection());
    QVERIFY(!field.ImageCopy());
    QCOMPARE(field.IntegerLength(), 9);
    QCOMPARE(field.LeftMargin(), 2);
    QVERIFY(field.Minus());
    QVERIFY(!field.ReadOnly());
    QCOMPARE(field.RightMargin(), 2);
    QCOMPARE(field.Text(), std::string());
    QCOMPARE(field.TopMargin(), 2);
    QCOMPARE(field.VertAlignment(), taVCenter);
    QVERIFY(field.TabStop());
    QCOMPARE(field.PopupMenu(), field.OwnMenu());
    QCOMPARE(field.width(), 121);
    QCOMPARE(field.cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(field.Color(), QApplication::palette().color(QPalette::Base));
    // Sunken edge of two pixels; the client height is line height and margins.
    QCOMPARE(field.ClientRect(), field.rect().adjusted(2, 2, -2, -2));
    QCOMPARE(field.ClientRect().height(), field.LineHeight() + 4);
    QVERIFY(!field.CanUndo());
  }

  void Typing_data() {
    QTest::addColumn<int>("integerLength");
    QTest::addColumn<int>("decimalLength");
    QTest::addColumn<bool>("minus");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("changes");
    // clang-format off
    QTest::newRow("grouped while typing") << 9 << 3 << true << "12345" << "12,345" << 0 << 5;
    QTest::newRow("backspace takes the last") << 9 << 3 << true << "12345\b" << "1,234" << 0 << 6;
    QTest::newRow("delete takes the last") << 9 << 3 << true << "123\x7f" << "12" << 0 << 4;
    QTest::newRow("backspace on empty") << 9 << 3 << true << "\b" << "" << 0 << 0;
    QTest::newRow("sign on empty") << 9 << 3 << true << "-" << "-" << 0 << 1;
    QTest::newRow("sign twice") << 9 << 3 << true << "--" << "" << 0 << 2;
    QTest::newRow("sign switched at the end") << 9 << 3 << true << "1234-" << "-1,234" << 0 << 5;
    QTest::newRow("fourth fraction digit") << 9 << 3 << true << "1.2345" << "1.234" << 1 << 5;
    QTest::newRow("point without fraction") << 9 << 0 << true << "1.2" << "12" << 1 << 2;
    QTest::newRow("second point") << 9 << 3 << true << "1..5" << "1.5" << 1 << 3;
    QTest::newRow("tenth integer digit") << 9 << 3 << true << "1234567890" << "123,456,789" << 1 << 9;
    QTest::newRow("negative keeps nine digits") << 9 << 3 << true << "-123456789" << "-123,456,789" << 0 << 10;
    QTest::newRow("sign not allowed") << 9 << 3 << false << "-1" << "1" << 1 << 1;
    QTest::newRow("comma refused") << 9 << 3 << true << "1,2" << "12" << 1 << 2;
    QTest::newRow("letters and blank refused") << 9 << 3 << true << "a1 " << "1" << 2 << 1;
    // clang-format on
  }
  void Typing() {
    QFETCH(int, integerLength);
    QFETCH(int, decimalLength);
    QFETCH(bool, minus);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(int, changes);
    Form form;
    form.field->SetIntegerLength(integerLength);
    form.field->SetDecimalLength(decimalLength);
    form.field->SetMinus(minus);
    QVERIFY(form.Show());
    Type(form.field, keys);
    QCOMPARE(Shown(*form.field), shown);
    QCOMPARE(form.beeps, beeps);
    QCOMPARE(form.changes, changes);
  }

  void RefusalIsSilentWithoutErrorBeep() {
    Form form;
    form.field->SetErrorBeep(false);
    QVERIFY(form.Show());
    Type(form.field, "a,");
    QTest::keyClick(form.field, Qt::Key_Escape);
    QCOMPARE(form.beeps, 0);
  }

  void NumberTooWideForTheFieldRefusesDigits() {
    Form form;
    form.field->resize(40, form.field->height());
    QVERIFY(form.Show());
    Type(form.field, "123456789");
    QVERIFY(form.field->Text().size() < 9);
    QVERIFY(form.beeps > 0);
    // Paste ignores the width and keeps only the digit limit.
    QApplication::clipboard()->setText("123456789");
    form.field->SelectAll();
    QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Value(*form.field), QString("123456789"));
  }

  void WritingText_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("separators") << "1,234" << "1234";
    QTest::newRow("letter") << "12a34" << "12";
    QTest::newRow("leading blank") << " 12" << "";
    QTest::newRow("full-width") << "１２．５" << "12.5";
    QTest::newRow("fraction cut") << "0.12345" << "0.123";
    // clang-format on
  }
  void WritingText() {
    QFETCH(QString, written);
    QFETCH(QString, value);
    Form form;
    form.field->SetText(Utf8ToCp932(written.toStdString()));
    QCOMPARE(Value(*form.field), value);
    QCOMPARE(form.changes, 0);
  }

  void WritingTextIsIgnoredWhileReadOnly() {
    Form form;
    form.field->SetText("5");
    form.field->SetReadOnly(true);
    form.field->SetText("32768");
    QCOMPARE(Value(*form.field), QString("5"));
  }

  void ChangedLimitsApplyToTheNumber() {
    Form form;
    form.field->SetText("-12.345");
    form.field->SetDecimalLength(1);
    QCOMPARE(Value(*form.field), QString("-12.3"));
    form.field->SetDecimalLength(-1);  // ignored
    QCOMPARE(form.field->DecimalLength(), 1);
    form.field->SetMinus(false);
    QCOMPARE(Value(*form.field), QString(""));
    form.field->SetText("123456");
    form.field->SetIntegerLength(4);
    QCOMPARE(Value(*form.field), QString("1234"));
    form.field->SetComma(false);
    QCOMPARE(Shown(*form.field), QString("1234"));
    form.field->SetLeftMargin(-3);
    QCOMPARE(form.field->LeftMargin(), 2);
    QCOMPARE(form.changes, 0);
  }

  void SelectionIsAllOrNothing() {
    Form form;
    form.field->SetText("1234");
    QVERIFY(form.Show());
    QVERIFY(form.field->IsAllSelected());  // AutoSelect on gaining the focus
    QTest::keyClick(form.field, Qt::Key_Home);
    QVERIFY(!form.field->IsAllSelected());
    QTest::keyClick(form.field, Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(form.field->IsAllSelected());
    QTest::keyClick(form.field, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(form.field->IsAllSelected());  // modifiers compared exactly: not handled
    QTest::keyClick(form.field, Qt::Key_Down);
    QTest::keyClick(form.field, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(form.field->IsAllSelected());
    // A digit typed over the selection starts a new number.
    Type(form.field, "7");
    QCOMPARE(Value(*form.field), QString("7"));
    QCOMPARE(form.changes, 1);
  }

  void BackspaceOnTheSelectionClearsWithoutChange() {
    Form form;
    form.field->SetText("1234");
    QVERIFY(form.Show());
    QTest::keyClick(form.field, Qt::Key_Backspace);
    QCOMPARE(Value(*form.field), QString(""));
    QCOMPARE(form.changes, 0);
    QVERIFY(form.field->CanUndo());
  }

  void FocusAndMouse() {
    Form form;
    form.field->SetText("1234");
    QVERIFY(form.Show());
    const QPoint onText = form.field->TextRect().center() + form.field->ClientRect().topLeft();
    int doubleClicks = 0;
    form.field->OnDblClick = [&](QObject*) { ++doubleClicks; };

    QTest::mouseClick(form.field, Qt::LeftButton, {}, onText);
    QVERIFY(!form.field->IsAllSelected());
    QTest::mouseDClick(form.field, Qt::LeftButton, {}, onText);
    QVERIFY(form.field->IsAllSelected());
    QCOMPARE(doubleClicks, 1);

    // Dragging selects once the pointer is over the text (right-aligned).
    QTest::mouseClick(form.field, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent outside(QEvent::MouseMove, QPointF(5, 5), form.field->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.field, &outside);
    QVERIFY(!form.field->IsAllSelected());
    QMouseEvent over(QEvent::MouseMove, QPointF(onText), form.field->mapToGlobal(QPointF(onText)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.field, &over);
    QVERIFY(form.field->IsAllSelected());

    // Losing the focus drops the selection unless HideSelection is off.
    form.next->setFocus(Qt::TabFocusReason);
    QVERIFY(!form.field->IsAllSelected());
    QVERIFY(form.field->CaretRect().isEmpty());
    form.field->SetHideSelection(false);
    form.field->setFocus(Qt::TabFocusReason);
    QVERIFY(form.field->IsAllSelected());
    form.next->setFocus(Qt::TabFocusReason);
    QVERIFY(form.field->IsAllSelected());
  }

  void Clipboard_data() {
    QTest::addColumn<bool>("imageCopy");
    QTest::addColumn<QString>("copied");
    // clang-format off
    QTest::newRow("value text") << false << "-1234.5";
    QTest::newRow("as shown") << true << "-1,234.5";
    // clang-format on
  }
  void Clipboard() {
    QFETCH(bool, imageCopy);
    QFETCH(QString, copied);
    Form form;
    form.field->SetImageCopy(imageCopy);
    form.field->SetText("-1234.5");
    QVERIFY(form.Show());
    form.field->RemoveSelection();
    QApplication::clipboard()->setText("before");
    QTest::keyClick(form.field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("before"));  // nothing selected
    form.field->SelectAll();
    QTest::keyClick(form.field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);
    QCOMPARE(form.changes, 0);
    QTest::keyClick(form.field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(Value(*form.field), QString(""));
    QCOMPARE(form.changes, 1);
  }

  void PasteAppendsOrReplaces() {
    Form form;
    form.field->SetText("12");
    QVERIFY(form.Show());
    form.field->RemoveSelection();
    QApplication::clipboard()->setText("3,4x5");
    QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Value(*form.field), QString("1234"));
    QVERIFY(!form.field->IsAllSelected());
    QCOMPARE(form.changes, 1);
    form.field->SelectAll();
    QApplication::clipboard()->setText("－９");
    QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Value(*form.field), QString("-9"));
    QCOMPARE(form.changes, 2);
  }

  void TwoUndosReturnToTheStart() {
    Form form;
    QVERIFY(form.Show());
    Type(form.field, "12");
    form.field->Undo();
    QCOMPARE(Value(*form.field), QString("1"));
    QVERIFY(form.field->IsAllSelected());
    form.field->Undo();
    QCOMPARE(Value(*form.field), QString("12"));
    QCOMPARE(form.changes, 4);
  }

  void ReadOnlyRefusesChangesSilently() {
    Form form;
    form.field->SetText("123");
    form.field->SetReadOnly(true);
    QVERIFY(form.Show());
    QApplication::clipboard()->setText("9");
    Type(form.field, "4-.a\b\x7f");
    QTest::keyClick(form.field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(form.field, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(Value(*form.field), QString("123"));
    QCOMPARE(form.beeps, 0);
    QCOMPARE(form.changes, 0);
    QTest::keyClick(form.field, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(form.field->IsAllSelected());
  }

  void EnterAndEscape() {
    Form form;
    QVERIFY(form.Show());
    QTest::keyClick(form.field, Qt::Key_Return);
    QTest::keyClick(form.field, Qt::Key_Escape);
    QCOMPARE(form.beeps, 2);
    QVERIFY(form.field->hasFocus());
    form.field->SetEnterFocusMove(true);
    QTest::keyClick(form.field, Qt::Key_Return);
    QTRY_VERIFY(form.next->hasFocus());
    QCOMPARE(form.beeps, 2);
  }

  void OwnerHandlersRunFirst() {
    Form form;
    QVERIFY(form.Show());
    form.field->OnKeyPress = [](QObject*, QChar& c) {
      if (c == QLatin1Char('a')) c = QLatin1Char('1');
    };
    form.field->OnKeyDown = [](QObject*, int& key, Qt::KeyboardModifiers) {
      if (key == Qt::Key_Delete) key = 0;
    };
    Type(form.field, "a2\x7f");
    QCOMPARE(Value(*form.field), QString("12"));
    QCOMPARE(form.beeps, 0);
  }

  void InputMethodCharactersAreNarrowed() {
    Form form;
    QVERIFY(form.Show());
    CommitFromInputMethod(form.field, QString::fromUtf8("－１２．５"));
    QCOMPARE(Value(*form.field), QString("-12.5"));
    QCOMPARE(form.changes, 5);
    CommitFromInputMethod(form.field, QString::fromUtf8("，"));
    QCOMPARE(form.beeps, 1);
    const QRect caret = form.field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QCOMPARE(caret, form.field->CaretRect().translated(form.field->ClientRect().topLeft()));
  }

  // A keyboard layout that types full-width characters sends them as key
  // presses, without the input method: they count as their narrow forms too.
  void FullWidthKeysAreNarrowed() {
    Form form;
    QVERIFY(form.Show());
    for (const QChar c : QString::fromUtf8("－１２．５，")) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(form.field, &press);
    }
    QCOMPARE(Value(*form.field), QString("-12.5"));
    QCOMPARE(form.changes, 5);
    QCOMPARE(form.beeps, 1);
  }

  void MenuEntries_data() {
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("clipboardText");
    QTest::addColumn<bool>("changedBefore");
    // undo, cut, copy, paste, delete, select all
    QTest::addColumn<QList<bool>>("enabled");
    // clang-format off
    QTest::newRow("selected") << true << false << true << false
                              << QList<bool>{false, true, true, true, true, false};
    QTest::newRow("not selected, changed") << false << false << false << true
                                           << QList<bool>{true, false, false, false, false, true};
    QTest::newRow("read-only") << true << true << true << true
                               << QList<bool>{false, false, true, false, false, false};
    // clang-format on
  }
  void MenuEntries() {
    QFETCH(bool, selected);
    QFETCH(bool, readOnly);
    QFETCH(bool, clipboardText);
    QFETCH(bool, changedBefore);
    QFETCH(QList<bool>, enabled);
    Form form;
    form.field->SetText("5");
    QVERIFY(form.Show());
    if (changedBefore) Type(form.field, "6");
    if (clipboardText)
      QApplication::clipboard()->setText("1");
    else
      QApplication::clipboard()->clear();
    selected ? form.field->SelectAll() : form.field->RemoveSelection();
    form.field->SetReadOnly(readOnly);

    QStringList texts;
    QList<bool> states;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QString("-") : action->text());
        if (!action->isSeparator()) states << action->isEnabled();
      }
      menu->close();
    });
    ContextMenu(form.field);
    QCOMPARE(texts, QStringList({QString::fromUtf8("元に戻す(&U)"), "-", QString::fromUtf8("切り取り(&T)"),
                                 QString::fromUtf8("コピー(&C)"), QString::fromUtf8("貼り付け(&P)"),
                                 QString::fromUtf8("削除(&D)"), "-", QString::fromUtf8("すべて選択(&A)")}));
    QCOMPARE(states, enabled);
  }

  void MenuTakesTheFocusFirst() {
    Form form;
    form.field->SetText("5");
    QVERIFY(form.Show());
    form.next->setFocus();
    bool copyEnabled = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      copyEnabled = menu->actions().at(3)->isEnabled();
      menu->close();
    });
    ContextMenu(form.field);
    // The offscreen platform leaves no window active after a popup, so the
    // form's own focus widget is asked.
    QCOMPARE(form.window.focusWidget(), form.field);
    QVERIFY(copyEnabled);  // gaining the focus selected the number
  }

  void TextAndCaretPositions_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("vertAlignment");
    // clang-format off
    QTest::newRow("right, centred") << int(taRightJustify) << int(taVCenter);
    QTest::newRow("left, top") << int(taLeftJustify) << int(taTopJustify);
    QTest::newRow("centre, bottom") << int(taCenter) << int(taBottomJustify);
    // clang-format on
  }
  void TextAndCaretPositions() {
    QFETCH(int, alignment);
    QFETCH(int, vertAlignment);
    Form form;
    form.field->SetAutoSize(false);
    form.field->resize(121, 40);
    form.field->SetLeftMargin(3);
    form.field->SetRightMargin(5);
    form.field->SetTopMargin(4);
    form.field->SetBottomMargin(6);
    form.field->SetAlignment(TAlignment(alignment));
    form.field->SetVertAlignment(TVertAlignment(vertAlignment));
    form.field->SetText("1234");
    QVERIFY(form.Show());
    QTest::qWait(10);
    const int cw = 121 - 4, ch = 40 - 4;
    const int tw = form.field->fontMetrics().horizontalAdvance("1,234");
    const int lh = form.field->LineHeight();
    int x = 0, caretX = 0, y = 0;
    switch (alignment) {
      case taLeftJustify:
        x = 3;
        caretX = 3 + tw;
        break;
      case taRightJustify:
        x = cw - tw - 5 - 1;
        caretX = cw - 5 - 1;
        break;
      case taCenter:
        x = (cw - 3 - 5) / 2 + 3 - tw / 2 - 1;
        caretX = (cw - 3 - 5) / 2 + 3 + tw / 2 - 1;
        break;
    }
    switch (vertAlignment) {
      case taTopJustify: y = 4; break;
      case taBottomJustify: y = ch - lh - 6; break;
      case taVCenter: y = (ch - lh - 4 - 6) / 2 + 4; break;
    }
    QTRY_COMPARE(form.field->TextRect(), QRect(x, y, tw, lh));
    QCOMPARE(form.field->CaretRect(), QRect(caretX, y, form.field->CaretWidth(), lh));
  }

  void PaintsSelectionAndDisabledColours() {
    Form form;
    form.field->SetText("8888");
    QVERIFY(form.Show());
    const QPoint origin = form.field->ClientRect().topLeft();
    QImage image = form.field->grab().toImage();
    QCOMPARE(image.pixelColor(form.field->TextRect().topLeft() + origin),
             form.field->palette().color(QPalette::Active, QPalette::Highlight));

    form.field->SetDisabledColor(QColor(255, 0, 0));
    form.field->setEnabled(false);
    image = form.field->grab().toImage();
    bool red = false;
    const QRect text = form.field->TextRect().translated(origin);
    for (int y = text.top(); y <= text.bottom() && !red; ++y)
      for (int x = text.left(); x <= text.right() && !red; ++x)
        red = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80;
    QVERIFY(red);
    QCOMPARE(image.pixelColor(text.topLeft()), form.field->Color());
  }

  void BorderDecidesClientArea_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("ctl3D");
    QTest::addColumn<int>("border");
    // clang-format off
    QTest::newRow("sunken edge") << int(bsSingle) << true << 2;
    QTest::newRow("plain border") << int(bsSingle) << false << 1;
    QTest::newRow("no border") << int(bsNone) << true << 0;
    // clang-format on
  }
  void BorderDecidesClientArea() {
    QFETCH(int, style);
    QFETCH(bool, ctl3D);
    QFETCH(int, border);
    Form form;
    form.field->SetBorderStyle(TBorderStyle(style));
    form.field->SetCtl3D(ctl3D);
    QCOMPARE(form.field->ClientRect(), form.field->rect().adjusted(border, border, -border, -border));
    QCOMPARE(form.field->height(), form.field->LineHeight() + 4 + 2 * border);
  }
};

QTEST_MAIN(SaNumEditTest)
#include "sa_num_edit_test.moc"

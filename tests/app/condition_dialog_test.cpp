// The condition dialog: its controls, the spin buttons of the size field and
// the three conditions read from its fields.

#include "app/condition_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "widgets/edit_ex.h"
#include "widgets/sa_num_edit.h"
#include "widgets/up_down.h"

using namespace tessik;

class ConditionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { form_ = std::make_unique<TForm4>(); }
  void cleanup() { form_.reset(); }

  void controlsSitWhereTheFormPutsThem_data();
  void controlsSitWhereTheFormPutsThem();
  void dialogHasItsCaptionSizeAndFields();
  void freshValuesAndConditions();
  void spinButtonsStepWithinTheRange_data();
  void spinButtonsStepWithinTheRange();
  void okAndCancelCloseTheDialog();
  void minimumGainTakesSevenDigits();

 private:
  std::unique_ptr<TForm4> form_;
};

void ConditionDialogTest::controlsSitWhereTheFormPutsThem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("hint");
  auto row = [](const char* name, QRect where, const QString& caption = {}, const QString& hint = {}) {
    QTest::newRow(name) << QString::fromLatin1(name) << where << caption << hint;
  };
  row("Label1", {16, 8, 300, 36});
  row("CheckBox1", {8, 72, 161, 17}, QStringLiteral("コンパクト化効果予測が(&f)"),
      QStringLiteral("ﾛｸﾞのｺﾝﾊﾟｸﾄ化効果予測が指定されたﾊﾞｲﾄ数以上のﾌｧｲﾙのみ"));
  row("EditEX1", {168, 72, 57, 20});
  row("CheckBox2", {8, 112, 161, 17}, QStringLiteral("ファイルの最終更新日が(&M)"),
      QStringLiteral("指定された日付以降に更新されたﾌｧｲﾙのみ"));
  row("DateTimePicker1", {176, 112, 80, 17});
  row("CheckBox3", {8, 152, 137, 17}, QStringLiteral("ﾛｸﾞﾌｧｲﾙのｻｲｽﾞが(&S)"),
      QStringLiteral("指定されたｻｲｽﾞ以上のﾛｸﾞﾌｧｲﾙのみ(KB = 1024ﾊﾞｲﾄ)"));
  row("EditEx2", {176, 152, 65, 20});
  row("UpDown1", {241, 152, 16, 20});
  row("BitBtn1", {176, 192, 73, 25}, QStringLiteral("&OK"));
  row("BitBtn2", {256, 192, 73, 25}, QStringLiteral("&Cancel"));
}

void ConditionDialogTest::controlsSitWhereTheFormPutsThem() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  QFETCH(QString, hint);
  auto* control = form_->findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->geometry(), geometry);
  QCOMPARE(control->toolTip(), hint);
  if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), caption);
  if (auto* label = qobject_cast<QLabel*>(control); label && !caption.isEmpty()) QCOMPARE(label->text(), caption);
}

void ConditionDialogTest::dialogHasItsCaptionSizeAndFields() {
  QCOMPARE(form_->windowTitle(), QStringLiteral("詳細情報一括表示する条件の指定"));
  QCOMPARE(form_->size(), QSize(334, 225));
  QCOMPARE(form_->minimumSize(), form_->maximumSize());
  QVERIFY(!(form_->windowFlags() &
            (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QVERIFY(form_->Label1->wordWrap());
  QVERIFY(form_->Label1->text().contains(QStringLiteral(
      ">チェックされたフォーラム/Patioの全てのログファイルを対象に以下の条件を満たすログファイルを一覧表示します。"
      "条件を設定して[ＯＫ]を押してください。<")));

  QCOMPARE(form_->Label2->pos(), QPoint(232, 72));
  QCOMPARE(form_->Label2->text(), QStringLiteral("<u>B</u>yte以上のもの"));
  QCOMPARE(form_->Label3->pos(), QPoint(256, 112));
  QCOMPARE(form_->Label3->text(), QStringLiteral("以降のもの(&D)"));
  QCOMPARE(form_->Label3->buddy(), form_->DateTimePicker1);
  QCOMPARE(form_->Label4->pos(), QPoint(272, 152));
  QCOMPARE(form_->Label4->text(), QStringLiteral("&KB 以上"));
  QCOMPARE(form_->Label4->buddy(), form_->EditEx2);

  QVERIFY(form_->DateTimePicker1->calendarPopup());
  QCOMPARE(form_->EditEx2->Alignment(), taRightJustify);
  QVERIFY(form_->EditEx2->Thousands());
  QCOMPARE(form_->UpDown1->Associate(), form_->EditEx2);
  QCOMPARE(form_->UpDown1->Min(), 100);
  QCOMPARE(form_->UpDown1->Max(), 32000);
  QCOMPARE(form_->UpDown1->Increment(), 100);
  QVERIFY(!form_->UpDown1->Wrap());
  QVERIFY(form_->BitBtn1->isDefault());
  for (QCheckBox* box : {form_->CheckBox1, form_->CheckBox2, form_->CheckBox3}) QVERIFY(!box->isChecked());
}

void ConditionDialogTest::freshValuesAndConditions() {
  form_->SetFreshValues(MakeDateTime(2001, 2, 3, 4, 5, 6));
  QCOMPARE(form_->EditEX1->Text(), std::string("32768"));
  QCOMPARE(form_->DateTimePicker1->date(), QDate(2001, 2, 3));
  QCOMPARE(form_->DateTimePicker1->text(), QStringLiteral("2001/02/03"));
  QCOMPARE(form_->EditEx2->text(), QStringLiteral("300"));
  QVERIFY(!form_->AnyConditionChecked());

  form_->CheckBox2->setChecked(true);
  form_->EditEx2->setText(QStringLiteral("1,500"));
  DetailConditions conditions = form_->Conditions();
  QVERIFY(!conditions.gainEnabled);
  QVERIFY(conditions.dateEnabled);
  QVERIFY(!conditions.sizeEnabled);
  QCOMPARE(conditions.minGainBytes, int64_t{32768});
  QCOMPARE(conditions.updatedSince, MakeDateTime(2001, 2, 3));
  QCOMPARE(conditions.minSizeBytes, int64_t{1500 * 1024});
  QVERIFY(form_->AnyConditionChecked());
}

void ConditionDialogTest::spinButtonsStepWithinTheRange_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<int>("direction");
  QTest::addColumn<QString>("shown");
  // clang-format off
  QTest::newRow("up") << "300" << 1 << "400";
  QTest::newRow("down") << "300" << -1 << "200";
  QTest::newRow("grouped") << "1,200" << 1 << "1,300";
  QTest::newRow("off the grid") << "350" << 1 << "450";
  QTest::newRow("stops at the top") << "31,950" << 1 << "32,000";
  QTest::newRow("no wrap at the top") << "32,000" << 1 << "32,000";
  QTest::newRow("no wrap at the bottom") << "100" << -1 << "100";
  QTest::newRow("below the range") << "50" << -1 << "100";
  // clang-format on
}

void ConditionDialogTest::spinButtonsStepWithinTheRange() {
  QFETCH(QString, start);
  QFETCH(int, direction);
  QFETCH(QString, shown);
  form_->EditEx2->setText(start);
  QToolButton* arrow = direction > 0 ? form_->UpDown1->UpButton() : form_->UpDown1->DownButton();
  arrow->click();
  QCOMPARE(form_->EditEx2->text(), shown);

  // The arrow keys in the field step the same way.
  form_->EditEx2->setText(start);
  QTest::keyClick(form_->EditEx2, direction > 0 ? Qt::Key_Up : Qt::Key_Down);
  QCOMPARE(form_->EditEx2->text(), shown);
}

void ConditionDialogTest::okAndCancelCloseTheDialog() {
  QTimer::singleShot(0, form_->BitBtn1, &QAbstractButton::click);
  QCOMPARE(form_->exec(), int(QDialog::Accepted));
  QTimer::singleShot(0, form_->BitBtn2, &QAbstractButton::click);
  QCOMPARE(form_->exec(), int(QDialog::Rejected));
}

// The field is as wide as seven digits with their separators in the numeric
// face, whose digits are no wider than 6 pixels; an eighth digit does not fit.
void ConditionDialogTest::minimumGainTakesSevenDigits() {
  QFontMetricsF metrics(form_->EditEX1->font());
  for (char digit = '0'; digit <= '9'; ++digit) QVERIFY(metrics.horizontalAdvance(QLatin1Char(digit)) <= 6.0);
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  form_->EditEX1->setFocus();
  form_->EditEX1->Clear();
  QTest::keyClicks(form_->EditEX1, QStringLiteral("99999999"));
  QCOMPARE(form_->EditEX1->Text(), std::string("9999999"));
  QCOMPARE(form_->EditEX1->DisplayText(), std::string("9,999,999"));
  QCOMPARE(form_->EditEX1->height(), 20);
}

QTEST_MAIN(ConditionDialogTest)
#include "condition_dialog_test.moc"

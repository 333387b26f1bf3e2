#include "app/condition_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComplex>

#include "app/app_fonts.h"
#include "app/app_images.h"
#include "app/hint_text.h"
#include "app/modal_windows.h"
#include "app/place_widget.h"
#include "widgets/edit_ex.h"
#include "widgets/sa_num_edit.h"
#include "widgets/up_down.h"

namespace tessik {
namespace {

constexpr int kClientWidth = 334;
constexpr int kClientHeight = 225;

// A label as wide as its text, its top-left corner at `where`.
QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QPoint& where) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->adjustSize();
  label->move(where);
  return label;
}

// A drop-down button narrower than the style's own, so a whole date fits in
// the small date field.
class NarrowDropDownStyle : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
      return QProxyStyle::subControlRect(control, option, part, widget);
    constexpr int kButtonWidth = 13;
    QRect inside = option->rect.adjusted(1, 1, -1, -1);
    if (part == SC_ComboBoxArrow)
      return {inside.right() - kButtonWidth + 1, inside.top(), kButtonWidth, inside.height()};
    return inside.adjusted(0, 0, -kButtonWidth, 0);
  }
};

}  // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("詳細情報一括表示する条件の指定"));
  setFont(ProportionalFont());
  setFixedSize(kClientWidth, kClientHeight);

  // Three lines of 12 pixels each, as the face's own line spacing would not fit.
  Label1 =
      Place(new QLabel(QStringLiteral("<p style=\"line-height:12px; -qt-line-height-type:fixed\">"
                                      "チェックされたフォーラム/Patioの全てのログファイルを対象に以下の条件を満たすログ"
                                      "ファイルを一覧表示します。条件を設定して[ＯＫ]を押してください。</p>"),
                       this),
            QStringLiteral("Label1"), {16, 8, 300, 36});
  Label1->setFont(FixedPitchFont());
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setTextFormat(Qt::RichText);

  CheckBox1 = Place(new QCheckBox(QStringLiteral("コンパクト化効果予測が(&f)"), this), QStringLiteral("CheckBox1"),
                    {8, 72, 161, 17}, QStringLiteral("ﾛｸﾞのｺﾝﾊﾟｸﾄ化効果予測が指定されたﾊﾞｲﾄ数以上のﾌｧｲﾙのみ"));
  // The numeric face is set before the field is placed, so the field keeps
  // the form's height.
  auto* minimumGain = new TSaNumEdit(this);
  minimumGain->setFont(NumericFieldFont());
  EditEX1 = Place(minimumGain, QStringLiteral("EditEX1"), {168, 72, 57, 20});
  // The access key is only underlined: it leads nowhere.
  Label2 = AddLabel(this, QStringLiteral("Label2"), QStringLiteral("<u>B</u>yte以上のもの"), {232, 72});

  CheckBox2 = Place(new QCheckBox(QStringLiteral("ファイルの最終更新日が(&M)"), this), QStringLiteral("CheckBox2"),
                    {8, 112, 161, 17}, QStringLiteral("指定された日付以降に更新されたﾌｧｲﾙのみ"));
  // Up to the label beside it (7 pixels wider than on the form): this face's
  // digits and the drop-down button take more room than the system's did.
  DateTimePicker1 = Place(new QDateEdit(this), QStringLiteral("DateTimePicker1"), {176, 112, 80, 17});
  DateTimePicker1->setCalendarPopup(true);
  DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  DateTimePicker1->setFont(FixedPitchFont());
  auto* narrowDropDown = new NarrowDropDownStyle;
  narrowDropDown->setParent(DateTimePicker1);
  DateTimePicker1->setStyle(narrowDropDown);
  Label3 = AddLabel(this, QStringLiteral("Label3"), QStringLiteral("以降のもの(&D)"), {256, 112});
  Label3->setBuddy(DateTimePicker1);

  CheckBox3 = Place(new QCheckBox(QStringLiteral("ﾛｸﾞﾌｧｲﾙのｻｲｽﾞが(&S)"), this), QStringLiteral("CheckBox3"),
                    {8, 152, 137, 17}, QStringLiteral("指定されたｻｲｽﾞ以上のﾛｸﾞﾌｧｲﾙのみ(KB = 1024ﾊﾞｲﾄ)"));
  auto* minimumSize = new TEditEx(this);
  minimumSize->setFont(NumericFieldFont());
  EditEx2 = Place(minimumSize, QStringLiteral("EditEx2"), {176, 152, 65, 20});
  EditEx2->SetAlignment(taRightJustify);
  EditEx2->SetThousands(true);
  UpDown1 = new TUpDown(this);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->resize(16, 20);
  UpDown1->SetRange(100, 32000);
  UpDown1->SetIncrement(100);
  UpDown1->SetWrap(false);
  UpDown1->SetAssociate(EditEx2);
  Label4 = AddLabel(this, QStringLiteral("Label4"), QStringLiteral("&KB 以上"), {272, 152});
  Label4->setBuddy(EditEx2);

  BitBtn1 =
      Place(new QPushButton(OkGlyph(), QStringLiteral("&OK"), this), QStringLiteral("BitBtn1"), {176, 192, 73, 25});
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  BitBtn2 = Place(new QPushButton(CancelGlyph(), QStringLiteral("&Cancel"), this), QStringLiteral("BitBtn2"),
                  {256, 192, 73, 25});
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

  setTabOrder(CheckBox1, EditEX1);
  setTabOrder(EditEX1, CheckBox2);
  setTabOrder(CheckBox2, DateTimePicker1);
  setTabOrder(DateTimePicker1, CheckBox3);
  setTabOrder(CheckBox3, EditEx2);
  setTabOrder(EditEx2, BitBtn1);
  setTabOrder(BitBtn1, BitBtn2);
  TypeAsModalWindow(*this);
}

// Hints are the application's: they go to the main window's status bar.
bool TForm4::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip && parentWidget() != nullptr) {
    QCoreApplication::sendEvent(parentWidget()->window(), event);
    return true;
  }
  return QDialog::event(event);
}

void TForm4::SetFreshValues(const DateTime& today) {
  EditEX1->SetText("32768");
  DateTimePicker1->setDate(QDate(today.year, today.month, today.day));
  EditEx2->SetText("300");
}

DateTime TForm4::UpdatedSince() const {
  QDate day = DateTimePicker1->date();
  return MakeDateTime(day.year(), day.month(), day.day());
}

bool TForm4::AnyConditionChecked() const { return Fields().AnyChecked(); }

ConditionFields TForm4::Fields() const {
  return {.gainChecked = CheckBox1->isChecked(),
          .gainText = EditEX1->Text(),
          .dateChecked = CheckBox2->isChecked(),
          .day = UpdatedSince(),
          .sizeChecked = CheckBox3->isChecked(),
          .sizeKilobytesText = EditEx2->Text()};
}

}  // namespace tessik

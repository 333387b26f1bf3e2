#include "app/detail_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/app_fonts.h"
#include "app/app_images.h"
#include "app/hint_text.h"
#include "app/modal_windows.h"
#include "app/qt_text.h"

namespace tessik {
namespace {

constexpr int kClientWidth = 364;
constexpr int kClientHeight = 205;

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& where) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(where);
  return label;
}

QLabel* AddField(QWidget* parent, const QString& name, const QString& hint, const QRect& where) {
  auto* field = new QLabel(parent);
  field->setObjectName(name);
  field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  field->setTextFormat(Qt::PlainText);
  field->setGeometry(where);
  SetHint(field, hint);
  return field;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("詳細情報"));
  setFont(ProportionalFont());
  setFixedSize(kClientWidth, kClientHeight);

  AddLabel(this, QStringLiteral("ファイル名 "), {8, 10, 66, 14});
  AddLabel(this, QStringLiteral("会議室名"), {8, 30, 66, 14});
  staticText1_ = AddField(this, QStringLiteral("StaticText1"), QStringLiteral("ログファイル名"), {75, 8, 281, 17});
  staticText2_ = AddField(this, QStringLiteral("StaticText2"), QStringLiteral("会議室名"), {75, 28, 281, 17});

  memo1_ = new QPlainTextEdit(this);
  memo1_->setObjectName(QStringLiteral("Memo1"));
  memo1_->setReadOnly(true);
  memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo1_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo1_->setGeometry(8, 52, 281, 145);
  SetHint(memo1_, QStringLiteral("ログファイルの詳細情報"));

  bitBtn1_ = new QPushButton(OkGlyph(), QStringLiteral("OK"), this);
  bitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
  bitBtn1_->setDefault(true);
  bitBtn1_->setGeometry(296, 172, 60, 25);
  connect(bitBtn1_, &QPushButton::clicked, this, &QDialog::accept);

  setTabOrder(staticText1_, staticText2_);
  setTabOrder(staticText2_, memo1_);
  setTabOrder(memo1_, bitBtn1_);
  TypeAsModalWindow(*this);
}

void TForm2::Fill(const QString& filePath, const QString& roomName, const std::vector<std::string>& reportLines) {
  staticText1_->setText(QLatin1Char(' ') + filePath);
  staticText2_->setText(QLatin1Char(' ') + roomName);
  memo1_->clear();
  for (const auto& line : reportLines) memo1_->appendPlainText(FromCp932(line));
  memo1_->moveCursor(QTextCursor::Start);
}

// Hints are the application's: they go to the main window's status bar.
bool TForm2::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip && parentWidget() != nullptr) {
    QCoreApplication::sendEvent(parentWidget()->window(), event);
    return true;
  }
  return QDialog::event(event);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// Enter closes the window at once.
void TForm2::FormShow() { bitBtn1_->setFocus(Qt::OtherFocusReason); }

// The window has no cancel: only OK (or Enter) closes it.
void TForm2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tessik

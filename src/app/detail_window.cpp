#include "app/detail_window.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>

#include "app/app_fonts.h"
#include "app/app_images.h"
#include "app/hint_text.h"
#include "app/modal_windows.h"
#include "app/qt_text.h"
#include "widgets/path_label.h"

namespace tessik {
namespace {

constexpr int kClientWidth = 364;
constexpr int kClientHeight = 205;
// A line of the report as high as the font is, as the window's own font
// draws it on the host's system; closer only when a long log's report has
// more wrapped lines than that leaves room for, but never below this.
constexpr int kLineHeight = 12;
constexpr int kSmallestLineHeight = 10;

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& where) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(where);
  return label;
}

template <typename Field>
Field* AddField(QWidget* parent, const QString& name, const QString& hint, const QRect& where) {
  auto* field = new Field(parent);
  field->setObjectName(name);
  field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  field->setTextFormat(Qt::PlainText);
  field->setGeometry(where);
  SetHint(field, hint);
  return field;
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      hintTarget_(parent != nullptr ? parent->window() : nullptr) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("詳細情報"));
  setFont(ProportionalFont());
  setFixedSize(kClientWidth, kClientHeight);

  AddLabel(this, QStringLiteral("ファイル名 "), {8, 10, 66, 14});
  AddLabel(this, QStringLiteral("会議室名"), {8, 30, 66, 14});
  staticText1_ =
      AddField<TPathLabel>(this, QStringLiteral("StaticText1"), QStringLiteral("ログファイル名"), {75, 8, 281, 17});
  staticText2_ = AddField<QLabel>(this, QStringLiteral("StaticText2"), QStringLiteral("会議室名"), {75, 28, 281, 17});

  // The report fills the window below the fields, beside the OK button's
  // column, with a thin frame and margin so that its lines get the room.
  memo1_ = new QTextEdit(this);
  memo1_->setObjectName(QStringLiteral("Memo1"));
  memo1_->setReadOnly(true);
  memo1_->setAcceptRichText(false);
  memo1_->setLineWrapMode(QTextEdit::WidgetWidth);
  memo1_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  memo1_->setLineWidth(1);
  memo1_->document()->setDocumentMargin(2);
  memo1_->setGeometry(8, 48, 281, 150);
  SetHint(memo1_, QStringLiteral("ログファイルの詳細情報"));

  bitBtn1_ = new QPushButton(OkGlyph(), QStringLiteral("OK"), this);
  bitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
  bitBtn1_->setDefault(true);
  bitBtn1_->setGeometry(296, 173, 60, 25);
  connect(bitBtn1_, &QPushButton::clicked, this, &QDialog::accept);

  setTabOrder(staticText1_, staticText2_);
  setTabOrder(staticText2_, memo1_);
  setTabOrder(memo1_, bitBtn1_);
  TypeAsModalWindow(*this);
}

void TForm2::Fill(const QString& filePath, const QString& roomName, const std::vector<std::string>& reportLines) {
  staticText1_->setText(QLatin1Char(' ') + filePath);
  staticText2_->setText(QLatin1Char(' ') + roomName);
  QStringList lines;
  for (const auto& line : reportLines) lines << FromCp932(line);
  memo1_->setPlainText(lines.join(QLatin1Char('\n')));
  // Close enough before the window shows that no scroll bar narrows the
  // area; fitted again once it is laid out.
  FitLines();
  memo1_->moveCursor(QTextCursor::Start);
}

// The report's lines, as wrapped at the width of its area, spread over the
// area's height.
void TForm2::FitLines() {
  QTextDocument* report = memo1_->document();
  int visualLines = 0;
  for (QTextBlock block = report->begin(); block.isValid(); block = block.next())
    visualLines += std::max(1, block.layout()->lineCount());
  const int room = static_cast<int>(memo1_->viewport()->height() - 2 * report->documentMargin());
  const int height = std::clamp(room / std::max(1, visualLines), kSmallestLineHeight, kLineHeight);
  QTextCursor all(report);
  all.select(QTextCursor::Document);
  // The layout counts a fixed height in points of the screen's resolution.
  const qreal perPixel = memo1_->viewport()->logicalDpiY() / 96.0;
  QTextBlockFormat lines;
  lines.setLineHeight(height / perPixel, QTextBlockFormat::FixedHeight);
  all.mergeBlockFormat(lines);
}

// Hints are the application's: they go to the main window's status bar, also
// while the window is opened over another.
bool TForm2::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip && hintTarget_ != nullptr) {
    QCoreApplication::sendEvent(hintTarget_, event);
    return true;
  }
  return QDialog::event(event);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// Enter closes the window at once.
void TForm2::FormShow() {
  FitLines();
  bitBtn1_->setFocus(Qt::OtherFocusReason);
}

// Esc closes the window as OK and Enter do: there is nothing to cancel.
void TForm2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tessik

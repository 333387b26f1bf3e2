#include "widgets/edit_ex.h"

#include "text/codec.h"
#include "widgets/key_character.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace tessik {
namespace {

Qt::Alignment QtAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case taLeftJustify: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

QString WithThousandsSeparators(const QString& text) {
  QString result = text;
  for (qsizetype n = result.size(); n > 3; n -= 3) result.insert(n - 3, QLatin1Char(','));
  return result;
}

TEditEx::TEditEx(QWidget* parent) : QLineEdit(parent) { setAlignment(QtAlignment(alignment_)); }

void TEditEx::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  setAlignment(QtAlignment(value));
}

void TEditEx::SetThousands(bool value) {
  if (value == thousands_) return;
  thousands_ = value;
  if (thousands_) Reformat();
}

std::string TEditEx::Text() const {
  QString shown = text();
  if (thousands_) shown.remove(QLatin1Char(','));
  return Utf8ToCp932(shown.toStdString());
}

void TEditEx::SetText(std::string_view cp932) {
  const QString given = QString::fromStdString(Cp932ToUtf8(cp932));
  setText(thousands_ ? WithThousandsSeparators(given) : given);
}

void TEditEx::Loaded() { selectAll(); }

void TEditEx::Reformat() {
  const QString shown = text();
  const qsizetype length = shown.size();
  const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
  const qsizetype end = hasSelectedText() ? selectionEnd() : cursorPosition();
  const qsizetype fromStart = length - start;
  const qsizetype fromEnd = length - end;

  QString plain = shown;
  plain.remove(QLatin1Char(','));
  const QString grouped = WithThousandsSeparators(plain);
  if (grouped != shown) setText(grouped);

  const qsizetype newLength = grouped.size();
  const auto clamp = [newLength](qsizetype position) { return std::clamp<qsizetype>(position, 0, newLength); };
  const qsizetype newStart = clamp(newLength - fromStart);
  const qsizetype newEnd = clamp(newLength - fromEnd);
  if (newStart == newEnd)
    setCursorPosition(static_cast<int>(newEnd));
  else
    setSelection(static_cast<int>(newStart), static_cast<int>(newEnd - newStart));
}

// Every typed character (Backspace and Ctrl+V included, Delete not) is
// handled by the line edit first and then regrouped. Enter inserts nothing
// and goes on to the window's default button.
void TEditEx::keyPressEvent(QKeyEvent* event) {
  QChar c = KeyCharacter(*event);
  if (c.isNull() || c.unicode() == '\t') {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QChar typed = c;
  if (OnKeyPress) OnKeyPress(this, c);
  if (c.isNull()) {
    event->accept();
  } else if (c != typed && c.unicode() >= 0x20) {
    QKeyEvent replaced(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QLineEdit::keyPressEvent(&replaced);
    event->accept();
  } else {
    QLineEdit::keyPressEvent(event);
  }
  if (thousands_) Reformat();
}

void TEditEx::inputMethodEvent(QInputMethodEvent* event) {
  QLineEdit::inputMethodEvent(event);
  if (thousands_ && !event->commitString().isEmpty()) Reformat();
}

}  // namespace tessik

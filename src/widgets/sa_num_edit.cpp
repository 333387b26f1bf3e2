#include "widgets/sa_num_edit.h"

#include "text/codec.h"
#include "widgets/key_character.h"
#include "widgets/widget_sound.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace tessik {
namespace {

constexpr Qt::KeyboardModifiers kModifierMask =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

constexpr char16_t kCtrlA = 1;
constexpr char16_t kCtrlC = 3;
constexpr char16_t kBackspace = 8;
constexpr char16_t kCtrlV = 22;
constexpr char16_t kCtrlX = 24;
constexpr char16_t kEnter = 13;

bool IsNavigationKey(int key) {
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    default: return false;
  }
}

QString MenuText(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

TSaNumEdit::TSaNumEdit(QWidget* parent) : QWidget(parent) {
  disabledColor_ = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
  color_ = QApplication::palette().color(QPalette::Base);
  resize(121, 20);
  setCursor(Qt::IBeamCursor);
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);

  ownMenu_ = new QMenu(this);
  undoAction_ = ownMenu_->addAction(MenuText("元に戻す(&U)"), this, &TSaNumEdit::Undo);
  ownMenu_->addSeparator();
  cutAction_ = ownMenu_->addAction(MenuText("切り取り(&T)"), this, &TSaNumEdit::CutToClipboard);
  copyAction_ = ownMenu_->addAction(MenuText("コピー(&C)"), this, &TSaNumEdit::CopyToClipboard);
  pasteAction_ = ownMenu_->addAction(MenuText("貼り付け(&P)"), this, &TSaNumEdit::PasteFromClipboard);
  deleteAction_ = ownMenu_->addAction(MenuText("削除(&D)"), this, &TSaNumEdit::Clear);
  ownMenu_->addSeparator();
  selectAllAction_ = ownMenu_->addAction(MenuText("すべて選択(&A)"), this, &TSaNumEdit::SelectAll);
  popupMenu_ = ownMenu_;

  MeasureFont();
  if (parent) TakeParent();
}

TSaNumEdit::~TSaNumEdit() = default;

// ---- properties -------------------------------------------------------------

void TSaNumEdit::SetAlignment(TAlignment value) {
  alignment_ = value;
  Relayout();
}

void TSaNumEdit::SetAutoSize(bool value) {
  autoSize_ = value;
  AdjustHeight();
}

void TSaNumEdit::SetBorderStyle(TBorderStyle value) {
  borderStyle_ = value;
  AdjustHeight();
  Relayout();
}

void TSaNumEdit::SetBottomMargin(int value) {
  if (value < 0) return;
  bottomMargin_ = value;
  AdjustHeight();
  Relayout();
}

void TSaNumEdit::SetComma(bool value) {
  comma_ = value;
  Rebuild();
  Relayout();
}

void TSaNumEdit::SetDecimalLength(int value) {
  if (value < 0) return;
  limits_.decimalLength = value;
  Reparse();
}

void TSaNumEdit::SetDisabledColor(const QColor& value) {
  disabledColor_ = value;
  update();
}

void TSaNumEdit::SetIntegerLength(int value) {
  if (value < 0) return;
  limits_.integerLength = value;
  Reparse();
}

void TSaNumEdit::SetLeftMargin(int value) {
  if (value < 0) return;
  leftMargin_ = value;
  Relayout();
}

void TSaNumEdit::SetMinus(bool value) {
  limits_.minus = value;
  Reparse();
}

void TSaNumEdit::SetRightMargin(int value) {
  if (value < 0) return;
  rightMargin_ = value;
  Relayout();
}

void TSaNumEdit::SetText(std::string_view cp932) {
  if (readOnly_ || cp932 == value_) return;
  value_ = ParseText(cp932);
  Rebuild();
  Relayout();
}

void TSaNumEdit::SetTopMargin(int value) {
  if (value < 0) return;
  topMargin_ = value;
  AdjustHeight();
  Relayout();
}

void TSaNumEdit::SetVertAlignment(TVertAlignment value) {
  vertAlignment_ = value;
  Relayout();
}

void TSaNumEdit::SetColor(const QColor& value) {
  color_ = value;
  update();
}

void TSaNumEdit::SetCtl3D(bool value) {
  ctl3D_ = value;
  AdjustHeight();
  Relayout();
}

void TSaNumEdit::SetTabStop(bool value) {
  tabStop_ = value;
  setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
}

// ---- value text -------------------------------------------------------------

std::string TSaNumEdit::FormatText(std::string_view value) const { return FormatNumericText(value, comma_); }

std::string TSaNumEdit::ParseText(std::string_view cp932) const { return ParseNumericText(cp932, limits_); }

void TSaNumEdit::Rebuild() { display_ = FormatText(value_); }

// A changed limit applies to the number already there, without OnChange.
void TSaNumEdit::Reparse() {
  value_ = ParseText(value_);
  Rebuild();
  Relayout();
}

void TSaNumEdit::Relayout() {
  update();
  if (caretExists_) ShowCaret();
}

bool TSaNumEdit::Fits(std::string_view value) const {
  const int width = fontMetrics().horizontalAdvance(QString::fromStdString(FormatText(value)));
  return width <= ClientRect().width() - leftMargin_ - rightMargin_ - 2 * BorderAllowance();
}

void TSaNumEdit::Accept(std::string value) {
  undo_ = value_;
  undoAvailable_ = true;
  value_ = std::move(value);
  Rebuild();
  Relayout();
  Changed();
}

void TSaNumEdit::Changed() {
  if (OnChange) OnChange(this);
}

void TSaNumEdit::Refuse() {
  if (errorBeep_) WidgetBeep();
}

// ---- typing -----------------------------------------------------------------

void TSaNumEdit::TypeDigit(char digit) {
  if (selected_) Clear();
  const bool hasPoint = value_.find('.') != std::string::npos;
  const bool room =
      hasPoint ? FractionDigitCount(value_) < limits_.decimalLength : IntegerDigitCount(value_) < limits_.integerLength;
  std::string candidate = value_ + digit;
  if (!room || !Fits(candidate)) {
    Refuse();
    return;
  }
  Accept(std::move(candidate));
}

void TSaNumEdit::TypePoint() {
  if (limits_.decimalLength == 0) {
    Refuse();
    return;
  }
  if (selected_) Clear();
  std::string candidate = value_ + '.';
  if (value_.find('.') != std::string::npos || !Fits(candidate)) {
    Refuse();
    return;
  }
  Accept(std::move(candidate));
}

void TSaNumEdit::SwitchSign() {
  if (!limits_.minus) {
    Refuse();
    return;
  }
  if (selected_) Clear();
  if (const size_t minus = value_.find('-'); minus != std::string::npos) {
    std::string candidate = value_;
    candidate.erase(minus, 1);
    Accept(std::move(candidate));
    return;
  }
  std::string candidate = '-' + value_;
  if (!Fits(candidate)) {
    Refuse();
    return;
  }
  Accept(std::move(candidate));
}

void TSaNumEdit::DeleteBackwards() {
  if (value_.empty()) return;
  if (selected_) {
    Clear();
    return;
  }
  std::string candidate = value_;
  candidate.pop_back();
  Accept(std::move(candidate));
}

// ---- commands ---------------------------------------------------------------

void TSaNumEdit::SelectAll() {
  selected_ = true;
  update();
}

void TSaNumEdit::RemoveSelection() {
  selected_ = false;
  update();
}

void TSaNumEdit::Clear() {
  undo_ = value_;
  undoAvailable_ = true;
  value_.clear();
  display_.clear();
  selected_ = false;
  Relayout();
}

void TSaNumEdit::CopyToClipboard() {
  if (!selected_) return;
  QApplication::clipboard()->setText(QString::fromStdString(imageCopy_ ? display_ : value_));
}

void TSaNumEdit::CutToClipboard() {
  if (!selected_) return;
  CopyToClipboard();
  Clear();
  Changed();
}

// Paste skips the width test: what the clipboard holds is only cut to the
// digit limits.
void TSaNumEdit::PasteFromClipboard() {
  if (!ClipboardHoldsText()) return;
  const std::string pasted = Utf8ToCp932(QApplication::clipboard()->text().toStdString());
  undo_ = value_;
  undoAvailable_ = true;
  value_ = ParseText(selected_ ? pasted : value_ + pasted);
  Rebuild();
  selected_ = false;
  Relayout();
  Changed();
}

// The value and the undo text swap, so a second undo restores what the first
// took away.
void TSaNumEdit::Undo() {
  if (!undoAvailable_) return;
  std::swap(value_, undo_);
  Rebuild();
  selected_ = true;
  Relayout();
  Changed();
}

bool TSaNumEdit::ClipboardHoldsText() const {
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  return mime && mime->hasText();
}

// ---- keys -------------------------------------------------------------------

bool TSaNumEdit::HandleKeyDown(int key, Qt::KeyboardModifiers mods) {
  if (mods == Qt::ShiftModifier && (key == Qt::Key_Left || key == Qt::Key_Right)) {
    SelectAll();
    return true;
  }
  if (mods == Qt::ControlModifier) {
    switch (key) {
      case Qt::Key_A: SelectAll(); return true;
      case Qt::Key_C: CopyToClipboard(); return true;
      case Qt::Key_V:
        if (readOnly_) return false;
        PasteFromClipboard();
        return true;
      case Qt::Key_X:
        if (readOnly_) return false;
        CutToClipboard();
        return true;
      default: return false;
    }
  }
  if (mods == Qt::NoModifier) {
    if (IsNavigationKey(key)) {
      RemoveSelection();
      return true;
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
      if (readOnly_) return false;
      DeleteBackwards();
      return true;
    }
  }
  return false;
}

void TSaNumEdit::HandleCharacter(QChar c) {
  if (OnKeyPress) OnKeyPress(this, c);
  if (c.isNull() || readOnly_) return;
  const char16_t code = c.unicode();
  if (code >= '0' && code <= '9') {
    TypeDigit(static_cast<char>(code));
  } else if (code == '.') {
    TypePoint();
  } else if (code == '-') {
    SwitchSign();
  } else if (code == kCtrlA || code == kCtrlC || code == kBackspace || code == kCtrlV || code == kCtrlX) {
    // Already handled as a key.
  } else if (code == kEnter && enterFocusMove_) {
    MoveFocusOn();
  } else {
    Refuse();
  }
}

// Like a dialog's "next control" request: posted, so it acts after the key.
void TSaNumEdit::MoveFocusOn() {
  QMetaObject::invokeMethod(
      this, [this] { focusNextChild(); }, Qt::QueuedConnection);
}

void TSaNumEdit::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers() & kModifierMask;
  if (OnKeyDown) OnKeyDown(this, key, mods);
  bool used = key != 0 && HandleKeyDown(key, mods);
  // The character of the key comes afterwards, as on the host platform,
  // whether or not the key itself was used.
  const QChar c = KeyCharacter(*event);
  if (!c.isNull() && c.unicode() != '\t') {
    // A keyboard that types full-width characters without an input method
    // gets the same narrowing as the input method's characters.
    HandleCharacter(NarrowNumericChar(c));
    used = true;
  }
  event->setAccepted(used);
}

void TSaNumEdit::keyReleaseEvent(QKeyEvent* event) {
  int key = event->key();
  if (OnKeyUp) OnKeyUp(this, key, event->modifiers() & kModifierMask);
  event->ignore();
}

// Keys the field uses are not taken away by the window's shortcuts; Enter,
// Escape and the arrows come to the field too.
bool TSaNumEdit::WantsKey(const QKeyEvent& event) const {
  const Qt::KeyboardModifiers mods = event.modifiers() & kModifierMask;
  const int key = event.key();
  if (mods == Qt::ShiftModifier && (key == Qt::Key_Left || key == Qt::Key_Right)) return true;
  if (mods == Qt::ControlModifier) return key == Qt::Key_A || key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X;
  if (mods == Qt::NoModifier && (IsNavigationKey(key) || key == Qt::Key_Delete)) return true;
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QChar c = KeyCharacter(event);
  return !c.isNull() && c.unicode() != '\t';
}

void TSaNumEdit::inputMethodEvent(QInputMethodEvent* event) {
  for (const QChar c : event->commitString()) HandleCharacter(NarrowNumericChar(c));
  event->accept();
}

QVariant TSaNumEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImCursorRectangle: {
      const QRect caret = CaretRect();
      return caret.translated(ClientRect().topLeft());
    }
    case Qt::ImFont: return font();
    default: return QWidget::inputMethodQuery(query);
  }
}

// ---- focus and mouse --------------------------------------------------------

void TSaNumEdit::focusInEvent(QFocusEvent* event) {
  if (event->reason() == Qt::PopupFocusReason) return;
  CreateCaret();
  ShowCaret();
  if (autoSelect_) SelectAll();
  if (OnEnter) OnEnter(this);
}

void TSaNumEdit::focusOutEvent(QFocusEvent* event) {
  if (event->reason() == Qt::PopupFocusReason) return;
  DestroyCaret();
  if (hideSelection_) RemoveSelection();
  if (OnExit) OnExit(this);
}

void TSaNumEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !doubleClicked_) {
    if (window()->isActiveWindow()) setFocus(Qt::MouseFocusReason);
    RemoveSelection();
  }
  doubleClicked_ = false;
  if (OnMouseDown) OnMouseDown(this, event->button(), event->modifiers() & kModifierMask, event->position().toPoint());
}

// The second press of a double click selects the number instead of giving
// the focus and dropping the selection.
void TSaNumEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    doubleClicked_ = true;
    SelectAll();
    if (OnDblClick) OnDblClick(this);
  }
  mousePressEvent(event);
}

void TSaNumEdit::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) {
    const int x = event->position().toPoint().x() - ClientRect().left();
    if (x >= textRect_.left() && x < textRect_.left() + textRect_.width()) SelectAll();
  }
  if (OnMouseMove) OnMouseMove(this, Qt::NoButton, event->modifiers() & kModifierMask, event->position().toPoint());
}

void TSaNumEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick(this);
  if (OnMouseUp) OnMouseUp(this, event->button(), event->modifiers() & kModifierMask, event->position().toPoint());
}

void TSaNumEdit::contextMenuEvent(QContextMenuEvent* event) {
  if (!popupMenu_) {
    event->ignore();
    return;
  }
  if (!hasFocus()) setFocus(Qt::OtherFocusReason);
  if (popupMenu_ == ownMenu_) EnableMenuEntries();
  popupMenu_->exec(event->globalPos());
}

void TSaNumEdit::EnableMenuEntries() {
  const bool numberSelected = selected_;
  undoAction_->setEnabled(undoAvailable_ && !readOnly_);
  cutAction_->setEnabled(numberSelected && !readOnly_);
  copyAction_->setEnabled(numberSelected);
  pasteAction_->setEnabled(ClipboardHoldsText() && !readOnly_);
  deleteAction_->setEnabled(numberSelected && !readOnly_);
  selectAllAction_->setEnabled(!selected_ && !value_.empty());
}

// ---- window events ----------------------------------------------------------

bool TSaNumEdit::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      if (WantsKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
      }
      break;
    case QEvent::ParentChange:
      if (parentWidget()) TakeParent();
      break;
    default: break;
  }
  return QWidget::event(event);
}

void TSaNumEdit::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
      MeasureFont();
      AdjustHeight();
      if (caretExists_) {
        DestroyCaret();
        CreateCaret();
        ShowCaret();
      }
      break;
    case QEvent::EnabledChange: update(); break;
    default: break;
  }
  QWidget::changeEvent(event);
}

void TSaNumEdit::resizeEvent(QResizeEvent*) {
  if (caretExists_) ShowCaret();
}

// On a form the field measures its font afresh and takes the window colour.
void TSaNumEdit::TakeParent() {
  MeasureFont();
  AdjustHeight();
  color_ = QApplication::palette().color(QPalette::Base);
  update();
}

void TSaNumEdit::MeasureFont() {
  // The height of "M" as text is measured: the font's full line height.
  lineHeight_ = QFontMetrics(font()).height();
  caretWidth_ = font().bold() ? 2 : 1;
}

void TSaNumEdit::AdjustHeight() {
  if (!autoSize_) return;
  resize(width(), lineHeight_ + topMargin_ + bottomMargin_ + 2 * BorderWidth());
}

// ---- geometry and painting --------------------------------------------------

int TSaNumEdit::BorderWidth() const {
  if (borderStyle_ == bsNone) return 0;
  return ctl3D_ ? 2 : 1;
}

int TSaNumEdit::BorderAllowance() const { return borderStyle_ == bsSingle && ctl3D_ ? 2 : 1; }

QRect TSaNumEdit::ClientRect() const {
  const int b = BorderWidth();
  return rect().adjusted(b, b, -b, -b);
}

int TSaNumEdit::TextWidth() const { return fontMetrics().horizontalAdvance(QString::fromStdString(display_)); }

QPoint TSaNumEdit::TextPosition() const {
  const QRect client = ClientRect();
  const int width = TextWidth();
  int x = leftMargin_;
  if (alignment_ == taRightJustify)
    x = client.width() - width - rightMargin_ - 1;
  else if (alignment_ == taCenter)
    x = (client.width() - leftMargin_ - rightMargin_) / 2 + leftMargin_ - width / 2 - 1;
  int y = topMargin_;
  if (vertAlignment_ == taBottomJustify)
    y = client.height() - lineHeight_ - bottomMargin_;
  else if (vertAlignment_ == taVCenter)
    y = (client.height() - lineHeight_ - topMargin_ - bottomMargin_) / 2 + topMargin_;
  return {x, y};
}

QRect TSaNumEdit::CaretRect() const {
  if (!caretExists_) return {};
  const QRect client = ClientRect();
  const int width = TextWidth();
  int x = leftMargin_ + width;
  if (alignment_ == taRightJustify)
    x = client.width() - rightMargin_ - 1;
  else if (alignment_ == taCenter)
    x = (client.width() - leftMargin_ - rightMargin_) / 2 + leftMargin_ + width / 2 - 1;
  return {x, TextPosition().y(), caretWidth_, lineHeight_};
}

void TSaNumEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (borderStyle_ == bsSingle) {
    if (ctl3D_) {
      qDrawWinPanel(&painter, rect(), palette(), true);
    } else {
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
  const QRect client = ClientRect();
  painter.fillRect(client, color_);
  painter.setClipRect(client);
  painter.translate(client.topLeft());

  textRect_ = QRect(TextPosition(), QSize(TextWidth(), lineHeight_));
  QColor background = color_;
  QColor foreground = palette().color(QPalette::Text);
  if (!isEnabled()) {
    foreground = disabledColor_;
  } else if (selected_) {
    background = palette().color(QPalette::Active, QPalette::Highlight);
    foreground = palette().color(QPalette::Active, QPalette::HighlightedText);
  }
  painter.fillRect(textRect_, background);
  painter.setPen(foreground);
  painter.setFont(font());
  painter.drawText(textRect_, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(display_));

  if (caretShown_ && caretBlinkOn_) painter.fillRect(CaretRect(), palette().color(QPalette::Text));
}

// ---- caret ------------------------------------------------------------------

void TSaNumEdit::CreateCaret() {
  caretExists_ = true;
  caretShown_ = false;
}

// Places the caret at the end of the number and lets it blink.
void TSaNumEdit::ShowCaret() {
  if (!caretExists_) return;
  caretShown_ = true;
  caretBlinkOn_ = true;
  const int flash = QApplication::cursorFlashTime();
  if (flash > 0)
    caretBlink_.start(flash / 2, this);
  else
    caretBlink_.stop();
  update();
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

void TSaNumEdit::DestroyCaret() {
  caretExists_ = false;
  caretShown_ = false;
  caretBlink_.stop();
  update();
}

void TSaNumEdit::timerEvent(QTimerEvent* event) {
  if (event->timerId() != caretBlink_.timerId()) {
    QWidget::timerEvent(event);
    return;
  }
  caretBlinkOn_ = !caretBlinkOn_;
  update(CaretRect().translated(ClientRect().topLeft()));
}

}  // namespace tessik

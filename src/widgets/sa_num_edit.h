#pragma once
// TSaNumEdit: a self-drawn one-line field for a decimal number that works like
// a calculator display. Input goes only to the end of the number: digits are
// appended, Backspace and Delete take the last character away, "-" switches
// the sign and "." starts the fraction. The number is shown with "," between
// thousands; the selection is the whole number or nothing; a one-step undo
// and the field's own context menu complete it.

#include "widgets/alignment.h"
#include "widgets/numeric_text.h"
#include "widgets/widget_events.h"

#include <QBasicTimer>
#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <string>
#include <string_view>

class QAction;

namespace tessik {

enum TBorderStyle { bsNone, bsSingle };

class TSaNumEdit : public QWidget {
  Q_OBJECT

 public:
  explicit TSaNumEdit(QWidget* parent = nullptr);
  ~TSaNumEdit() override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { autoSelect_ = value; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  int BottomMargin() const { return bottomMargin_; }
  void SetBottomMargin(int value);
  bool Comma() const { return comma_; }
  void SetComma(bool value);
  int DecimalLength() const { return limits_.decimalLength; }
  void SetDecimalLength(int value);
  QColor DisabledColor() const { return disabledColor_; }
  void SetDisabledColor(const QColor& value);
  bool EnterFocusMove() const { return enterFocusMove_; }
  void SetEnterFocusMove(bool value) { enterFocusMove_ = value; }
  bool ErrorBeep() const { return errorBeep_; }
  void SetErrorBeep(bool value) { errorBeep_ = value; }
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool value) { hideSelection_ = value; }
  bool ImageCopy() const { return imageCopy_; }
  void SetImageCopy(bool value) { imageCopy_ = value; }
  int IntegerLength() const { return limits_.integerLength; }
  void SetIntegerLength(int value);
  int LeftMargin() const { return leftMargin_; }
  void SetLeftMargin(int value);
  bool Minus() const { return limits_.minus; }
  void SetMinus(bool value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  int RightMargin() const { return rightMargin_; }
  void SetRightMargin(int value);
  // The value text (ASCII). Writing parses the CP932 text; it is ignored
  // while read-only and raises no OnChange.
  const std::string& Text() const { return value_; }
  void SetText(std::string_view cp932);
  int TopMargin() const { return topMargin_; }
  void SetTopMargin(int value);
  TVertAlignment VertAlignment() const { return vertAlignment_; }
  void SetVertAlignment(TVertAlignment value);

  QColor Color() const { return color_; }
  void SetColor(const QColor& value);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool value);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value);
  // The menu shown on a right click: the field's own until another is set.
  QMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }

  // The commands behind the keys and the context menu. Copy and cut act only
  // on a selected number; they do not look at read-only, as the keys do.
  void SelectAll();
  void RemoveSelection();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Clear();
  void Undo();

  // The state as the field draws it.
  const std::string& DisplayText() const { return display_; }
  bool IsAllSelected() const { return selected_; }
  bool CanUndo() const { return undoAvailable_; }
  int LineHeight() const { return lineHeight_; }
  int CaretWidth() const { return caretWidth_; }
  // The area inside the border, in the field's coordinates.
  QRect ClientRect() const;
  // Where the text was last drawn and where the caret stands (empty without
  // the focus), both relative to the client area.
  QRect TextRect() const { return textRect_; }
  QRect CaretRect() const;
  QMenu* OwnMenu() const { return ownMenu_; }
  // The caret for the input method's composition window.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  TNotifyEvent OnChange;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseMove;
  TMouseEvent OnMouseUp;

 protected:
  // The six steps a derived field may change.
  virtual void CreateCaret();
  virtual void ShowCaret();
  virtual void DestroyCaret();
  virtual void AdjustHeight();
  virtual std::string FormatText(std::string_view value) const;
  virtual std::string ParseText(std::string_view cp932) const;

  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  bool HandleKeyDown(int key, Qt::KeyboardModifiers mods);
  void HandleCharacter(QChar c);
  void TypeDigit(char digit);
  void TypePoint();
  void SwitchSign();
  void DeleteBackwards();
  void Refuse();
  bool Fits(std::string_view value) const;
  void Accept(std::string value);
  void Changed();
  void Rebuild();
  void Reparse();
  void Relayout();
  void MeasureFont();
  void TakeParent();
  void EnableMenuEntries();
  void MoveFocusOn();
  int BorderWidth() const;
  int BorderAllowance() const;
  int TextWidth() const;
  QPoint TextPosition() const;
  bool ClipboardHoldsText() const;
  bool WantsKey(const QKeyEvent& event) const;

  TAlignment alignment_ = taRightJustify;
  bool autoSelect_ = true;
  bool autoSize_ = true;
  TBorderStyle borderStyle_ = bsSingle;
  int bottomMargin_ = 2;
  bool comma_ = true;
  QColor disabledColor_;
  bool enterFocusMove_ = false;
  bool errorBeep_ = true;
  bool hideSelection_ = true;
  bool imageCopy_ = false;
  NumericLimits limits_;
  int leftMargin_ = 2;
  bool readOnly_ = false;
  int rightMargin_ = 2;
  int topMargin_ = 2;
  TVertAlignment vertAlignment_ = taVCenter;
  QColor color_;
  bool ctl3D_ = true;
  bool tabStop_ = true;

  std::string value_;
  std::string display_;
  bool selected_ = false;
  std::string undo_;
  bool undoAvailable_ = false;
  int lineHeight_ = 0;
  int caretWidth_ = 1;
  QRect textRect_;
  bool caretExists_ = false;
  bool caretShown_ = false;
  bool caretBlinkOn_ = true;
  QBasicTimer caretBlink_;
  bool doubleClicked_ = false;

  QMenu* ownMenu_ = nullptr;
  QPointer<QMenu> popupMenu_;
  QAction* undoAction_ = nullptr;
  QAction* cutAction_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* pasteAction_ = nullptr;
  QAction* deleteAction_ = nullptr;
  QAction* selectAllAction_ = nullptr;
};

}  // namespace tessik

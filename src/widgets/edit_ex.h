#pragma once
// TEditEx: a one-line field that aligns its text left, right or centred and,
// with Thousands on, regroups what the user types with "," between groups of
// three characters, while Text gives the number back without separators.

#include "widgets/alignment.h"
#include "widgets/widget_events.h"

#include <QLineEdit>

#include <string>
#include <string_view>

namespace tessik {

// "1234567" as "1,234,567": a "," in front of every group of three characters
// counted from the right. Characters, not digits, are counted, and separators
// already there are kept ("1,000" becomes "1,,000").
QString WithThousandsSeparators(const QString& text);

class TEditEx : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEditEx(QWidget* parent = nullptr);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool Thousands() const { return thousands_; }
  // Turning it on regroups the text at once; turning it off leaves it as shown.
  void SetThousands(bool value);
  // The shown text as CP932; with Thousands on, without any ",".
  std::string Text() const;
  // With Thousands on, separators are put into the given text before it is
  // shown. Text set through setText() is shown as it is.
  void SetText(std::string_view cp932);

  // The step after the owning window has set up the field: selects the whole text.
  void Loaded();

  TKeyPressEvent OnKeyPress;

 protected:
  // Regroups the shown text, keeping the selection at the same distance from
  // the end of the text.
  virtual void Reformat();

  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  TAlignment alignment_ = taLeftJustify;
  bool thousands_ = false;
};

}  // namespace tessik

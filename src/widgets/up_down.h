#pragma once
// TUpDown: a pair of small arrow buttons beside a number field. Each click
// (or the Up and Down keys in the field) reads the field's number, steps it by
// Increment within Min and Max and writes it back.

#include <QWidget>

class QToolButton;

namespace tessik {

class TEditEx;

class TUpDown : public QWidget {
  Q_OBJECT

 public:
  explicit TUpDown(QWidget* parent = nullptr);

  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetRange(int min, int max);
  int Increment() const { return increment_; }
  void SetIncrement(int value) { increment_ = value; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool value) { wrap_ = value; }
  int Position() const { return position_; }
  // Also writes the number into the field.
  void SetPosition(int value);

  // The field the buttons step; they stand right beside it, as tall as it is.
  TEditEx* Associate() const { return associate_; }
  void SetAssociate(TEditEx* field);

  // One step up (+1) or down (-1), as a click on an arrow does.
  void Step(int direction);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int PositionFromField() const;

  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  bool wrap_ = false;
  int position_ = 0;
  TEditEx* associate_ = nullptr;
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
};

}  // namespace tessik

#pragma once
// A floating hint of the window's own, apart from the application's tooltips:
// plain text on a coloured background, on top of every window, never taking
// the focus, and kept inside the screen.

#include <QColor>
#include <QString>
#include <QWidget>

namespace tessik {

class THintWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THintWindow(QWidget* owner);

  QColor Color() const { return color_; }
  void SetColor(const QColor& color);

  // The text as a block of word-wrapped lines no wider than `maxWidth`, "&"
  // shown as it is: its size, 6 pixels wider and 2 taller, at (0, 0).
  QRect CalcHintRect(int maxWidth, const QString& text) const;

  // Shows the text in `rect`, moved left or up where it would reach past the
  // screen's right or bottom edge.
  void ActivateHint(QRect rect, const QString& text);

  const QString& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_;
  QString text_;
};

}  // namespace tessik

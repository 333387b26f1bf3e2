#pragma once
// THintBar: a status bar for hints and progress texts only (no widgets in
// it). A text too long for the bar is drawn narrower, down to three quarters
// of its width, so a long hint is read whole; only one longer still is cut,
// with "…" at its end.

#include <QFont>
#include <QStatusBar>
#include <QString>

namespace tessik {

class THintBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit THintBar(QWidget* parent = nullptr);

  struct Fitted {
    QFont font;
    QString text;
  };
  // The current message as the bar draws it: its face, narrowed when needed,
  // and its text, cut only when even the narrowest face is too wide.
  Fitted FittedMessage() const;
  // Where the message is drawn.
  QRect MessageRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessik

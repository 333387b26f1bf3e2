#pragma once
// TPathLabel: a read-only field that shows a path. A path too long for the
// field shows its end, the informative part, with "…" in front of it; the
// tooltip then gives the whole path.

#include <QLabel>

namespace tessik {

class TPathLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TPathLabel(QWidget* parent = nullptr);

  // The text as the field draws it.
  QString ShownText() const;
  // What the tooltip shows: the whole path when the field shows only its
  // end, else the field's own tooltip.
  QString TooltipText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextRect() const;
};

}  // namespace tessik

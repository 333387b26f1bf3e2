#pragma once
// TRadioGroup: a framed group of radio buttons side by side, drawn as the
// system's radio groups are: the frame's top line runs through the middle of
// the caption, which stands over it at the left, and the items share the
// room inside the frame below the caption in equal columns.

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace tessik {

class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  // `caption` may mark its access key with "&".
  explicit TRadioGroup(const QString& caption, QWidget* parent = nullptr);

  // One radio button per caption, in as many columns, with ids 0, 1, ...
  QButtonGroup* SetItems(const QStringList& captions);
  QButtonGroup* Items() const { return items_; }

  // Where the caption is drawn, and the room that the items share.
  QRect CaptionRect() const;
  QRect ItemArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void LayOutItems();

  QButtonGroup* items_ = nullptr;
};

}  // namespace tessik

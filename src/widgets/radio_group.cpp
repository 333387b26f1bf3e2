#include "widgets/radio_group.h"

#include <qdrawutil.h>
#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace tessik {
namespace {

constexpr int kCaptionLeft = 8;     // where the caption's gap in the frame begins
constexpr int kCaptionPadding = 2;  // blank on either side of the caption
constexpr int kFrameWidth = 2;      // the etched frame: a dark and a light line
constexpr int kItemIndent = 4;      // from the frame to the first item

// The system's small radio circle, close to its caption, so that two items
// share a narrow group without running into each other.
class CompactRadioStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return 13;
      case PM_RadioButtonLabelSpacing: return 4;
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

}  // namespace

TRadioGroup::TRadioGroup(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
  items_ = new QButtonGroup(this);
}

QButtonGroup* TRadioGroup::SetItems(const QStringList& captions) {
  for (int i = 0; i < captions.size(); ++i) {
    auto* item = new QRadioButton(captions[i], this);
    auto* compact = new CompactRadioStyle;
    compact->setParent(item);
    item->setStyle(compact);
    items_->addButton(item, i);
  }
  LayOutItems();
  return items_;
}

QRect TRadioGroup::CaptionRect() const {
  const QString shown = QString(title()).remove(QLatin1Char('&'));
  const QFontMetrics metrics(font());
  return {kCaptionLeft, 0, metrics.horizontalAdvance(shown) + 2 * kCaptionPadding, metrics.height()};
}

QRect TRadioGroup::ItemArea() const {
  const int top = CaptionRect().bottom() + 1;
  return QRect(kFrameWidth + kItemIndent, top, width() - 2 * (kFrameWidth + kItemIndent), height() - top - kFrameWidth);
}

// Equal columns when every caption fits its column; else each item as wide
// as its caption needs, the room left over shared out between them.
void TRadioGroup::LayOutItems() {
  const QList<QAbstractButton*> buttons = items_->buttons();
  if (buttons.isEmpty()) return;
  const QRect area = ItemArea();
  const int count = static_cast<int>(buttons.size());
  const int column = area.width() / count;
  int needed = 0;
  bool fitColumns = true;
  for (QAbstractButton* button : buttons) {
    needed += button->sizeHint().width();
    fitColumns = fitColumns && button->sizeHint().width() <= column;
  }
  const int share = std::max(0, area.width() - needed) / count;
  int left = area.left();
  for (QAbstractButton* button : buttons) {
    const int width = fitColumns ? column : button->sizeHint().width() + share;
    button->setGeometry(left, area.top(), width, area.height());
    left += width;
  }
}

void TRadioGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect caption = CaptionRect();
  const QRect frame = rect().adjusted(0, caption.height() / 2, 0, 0);
  qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
  painter.fillRect(caption, palette().window());
  style()->drawItemText(&painter, caption.adjusted(kCaptionPadding, 0, 0, 0),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                        QPalette::WindowText);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  LayOutItems();
}

void TRadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) LayOutItems();
}

}  // namespace tessik

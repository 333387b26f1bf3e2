#include "widgets/hint_bar.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace tessik {
namespace {

constexpr int kNarrowestStretch = 75;  // percent of the face's own width

// The message's margins, as QStatusBar leaves them.
constexpr int kLeftMargin = 6;
constexpr int kRightMargin = 12;

}  // namespace

THintBar::THintBar(QWidget* parent) : QStatusBar(parent) {}

QRect THintBar::MessageRect() const {
  if (layoutDirection() == Qt::RightToLeft) return {kRightMargin, 0, width() - kLeftMargin - kRightMargin, height()};
  return {kLeftMargin, 0, width() - kLeftMargin - kRightMargin, height()};
}

THintBar::Fitted THintBar::FittedMessage() const {
  Fitted fitted{font(), currentMessage()};
  const qreal room = MessageRect().width();
  const qreal natural = QFontMetricsF(fitted.font).horizontalAdvance(fitted.text);
  if (natural <= room || natural <= 0) return fitted;
  // The face's width scales with the stretch; one percent is kept in hand
  // for the rounding of the glyphs' advances.
  const int stretch = static_cast<int>(std::floor(100 * room / natural)) - 1;
  fitted.font.setStretch(std::max(stretch, kNarrowestStretch));
  const QFontMetricsF metrics(fitted.font);
  if (metrics.horizontalAdvance(fitted.text) > room)
    fitted.text = metrics.elidedText(fitted.text, Qt::ElideRight, room);
  return fitted;
}

void THintBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOption option;
  option.initFrom(this);
  style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
  if (currentMessage().isEmpty()) return;
  const Fitted fitted = FittedMessage();
  painter.setFont(fitted.font);
  painter.setPen(palette().windowText().color());
  painter.drawText(MessageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, fitted.text);
}

}  // namespace tessik

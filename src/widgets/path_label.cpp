#include "widgets/path_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace tessik {

TPathLabel::TPathLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QRect TPathLabel::TextRect() const { return contentsRect().adjusted(margin(), margin(), -margin(), -margin()); }

QString TPathLabel::ShownText() const { return fontMetrics().elidedText(text(), Qt::ElideLeft, TextRect().width()); }

QString TPathLabel::TooltipText() const { return ShownText() != text() ? text() : toolTip(); }

bool TPathLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const QString tip = TooltipText();
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
    }
    return true;
  }
  return QLabel::event(event);
}

void TPathLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  painter.drawText(TextRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, ShownText());
}

}  // namespace tessik

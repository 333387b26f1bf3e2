#include "app/space_map_view.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "app/app_fonts.h"
#include "app/qt_text.h"

namespace tessik {
namespace {

constexpr double kLabelPadding = 3;
const QColor kTextColour(0x20, 0x20, 0x20);
const QColor kFrameFill(0xE4, 0xE4, 0xEA);
const QColor kFrameStroke(0x50, 0x50, 0x58);

QColor ToQColor(const MapColour& colour) { return QColor(colour.red, colour.green, colour.blue); }

QRectF ToQRect(const MapRect& rect) { return QRectF(rect.x, rect.y, rect.width, rect.height); }

QFont MapFont(double pixelSize, bool bold = false) {
  QFont font = ProportionalFont();
  font.setPixelSize(static_cast<int>(pixelSize));
  font.setBold(bold);
  return font;
}

double Baseline(const MapRect& line, const QFontMetricsF& metrics) {
  return line.y + (line.height + metrics.ascent() - metrics.descent()) / 2;
}

}  // namespace

TSpaceMapView::TSpaceMapView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 200);
}

// Labels are measured once per set of rows, not on every paint.
void TSpaceMapView::SetRows(std::vector<DetailRow> rows, const DateTime& now) {
  rows_ = std::move(rows);
  now_ = now;
  selected_ = -1;
  labels_.clear();
  labels_.reserve(rows_.size());
  QFontMetricsF metrics(MapFont(PageMetrics{}.fontSize));
  for (const auto& row : rows_) {
    Label label;
    label.file = FromCp932(MarkedFileLabel(row));
    label.room = FromCp932(MapRoomLabel(row));
    label.fileWidth = metrics.horizontalAdvance(label.file);
    label.roomWidth = metrics.horizontalAdvance(label.room);
    labels_.push_back(std::move(label));
  }
  LayOut();
  update();
}

void TSpaceMapView::LayOut() { page_ = PlanSpaceMapPage(rows_, width(), height(), now_); }

int TSpaceMapView::RowAt(const QPointF& point) const {
  for (const auto& forum : page_.layout.forums) {
    if (!forum.frame.Contains(point.x(), point.y())) continue;
    for (const auto& box : forum.logs)
      if (box.rect.Contains(point.x(), point.y())) return static_cast<int>(box.row);
  }
  return -1;
}

void TSpaceMapView::SetSelectedRow(int row) {
  selected_ = row;
  update();
}

QString TSpaceMapView::TipOf(int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
  QStringList lines;
  for (const auto& line : MapTipLines(rows_[static_cast<size_t>(row)])) lines << FromCp932(line);
  return lines.join(QLatin1Char('\n'));
}

bool TSpaceMapView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    QString tip = TipOf(RowAt(help->pos()));
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }
  return QWidget::event(event);
}

void TSpaceMapView::resizeEvent(QResizeEvent* event) {
  LayOut();
  QWidget::resizeEvent(event);
}

void TSpaceMapView::mousePressEvent(QMouseEvent* event) {
  int row = event->button() == Qt::LeftButton ? RowAt(event->position()) : -1;
  if (row >= 0) {
    SetSelectedRow(row);
    if (OnLogClick) OnLogClick(row);
  }
  QWidget::mousePressEvent(event);
}

void TSpaceMapView::mouseDoubleClickEvent(QMouseEvent* event) {
  int row = event->button() == Qt::LeftButton ? RowAt(event->position()) : -1;
  if (row >= 0 && OnLogDoubleClick) OnLogDoubleClick(row);
  QWidget::mouseDoubleClickEvent(event);
}

// A size changed while hidden reaches the widget without a resize event.
void TSpaceMapView::paintEvent(QPaintEvent*) {
  if (page_.width != width() || page_.height != height()) LayOut();
  QPainter painter(this);
  PaintPage(painter, page_, selected_);
}

void TSpaceMapView::Render(QPainter& painter, const QSize& size) const {
  if (size.width() == page_.width && size.height() == page_.height)
    PaintPage(painter, page_, -1);
  else
    PaintPage(painter, PlanSpaceMapPage(rows_, size.width(), size.height(), now_), -1);
}

void TSpaceMapView::PaintPage(QPainter& painter, const SpaceMapPage& page, int selected) const {
  const double fontSize = page.metrics.fontSize;
  painter.fillRect(QRectF(0, 0, page.width, page.height), Qt::white);
  painter.setPen(kTextColour);

  QFont headerFont = MapFont(fontSize + 1);
  painter.setFont(headerFont);
  painter.drawText(QPointF(page.headerBand.x, Baseline(page.headerBand, QFontMetricsF(headerFont))),
                   FromCp932(page.headerText));

  QFont titleFont = MapFont(fontSize, true);
  QFontMetricsF titleMetrics(titleFont);
  QFont labelFont = MapFont(fontSize);
  for (const auto& forum : page.layout.forums) {
    painter.setPen(QPen(kFrameStroke, 1));
    painter.setBrush(kFrameFill);
    painter.drawRect(ToQRect(forum.frame));
    if (!forum.title.IsEmpty()) {
      painter.setPen(kTextColour);
      painter.setFont(titleFont);
      QString name = titleMetrics.elidedText(FromCp932(forum.forum), Qt::ElideRight, forum.title.width - 4);
      painter.drawText(QPointF(forum.title.x + 2, Baseline(forum.title, titleMetrics)), name);
    }
    painter.setFont(labelFont);
    for (const auto& box : forum.logs) PaintLog(painter, page, box, static_cast<int>(box.row) == selected);
  }

  painter.setFont(labelFont);
  QFontMetricsF labelMetrics(labelFont);
  const double legendBaseline = Baseline(page.legendBand, labelMetrics);
  for (const auto& item : page.legend) {
    if (!item.swatch.IsEmpty()) {
      painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5));
      painter.setBrush(ToQColor(item.colour));
      painter.drawRect(ToQRect(item.swatch));
    }
    painter.setPen(kTextColour);
    if (!item.text.empty()) painter.drawText(QPointF(item.textX, legendBaseline), FromCp932(item.text));
  }
  if (!page.footnote.empty())
    painter.drawText(QPointF(page.footnoteBand.x, Baseline(page.footnoteBand, labelMetrics)), FromCp932(page.footnote));
}

// A log too small for its label is only a coloured rectangle: labels that do
// not fit are skipped, never drawn tiny.
void TSpaceMapView::PaintLog(QPainter& painter, const SpaceMapPage& page, const MapLogBox& box, bool selected) const {
  const DetailRow& row = rows_[box.row];
  const QRectF rect = ToQRect(box.rect);
  painter.fillRect(rect, ToQColor(page.scale.ColourOf(row)));
  if (rect.width() >= 3 && rect.height() >= 3) {
    painter.setPen(QPen(Qt::white, 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
  }
  if (selected) {
    painter.setPen(QPen(QColor(0x10, 0x10, 0x60), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
  }
  const double fontSize = page.metrics.fontSize;
  const double lineStep = fontSize + 2;
  if (rect.height() < lineStep + 2 * kLabelPadding) return;
  const Label& label = labels_[box.row];
  if (label.fileWidth + 2 * kLabelPadding > rect.width()) return;
  painter.setPen(kTextColour);
  painter.drawText(QPointF(rect.x() + kLabelPadding, rect.y() + kLabelPadding + fontSize * 0.9), label.file);
  if (!label.room.isEmpty() && rect.height() >= 2 * lineStep + 2 * kLabelPadding &&
      label.roomWidth + 2 * kLabelPadding <= rect.width())
    painter.drawText(QPointF(rect.x() + kLabelPadding, rect.y() + kLabelPadding + lineStep + fontSize * 0.9),
                     label.room);
}

}  // namespace tessik

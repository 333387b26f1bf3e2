#pragma once
// The painted space map: the page the core plans for the widget's size (the
// totals line, a framed group per forum with a rectangle per log, the legend
// and the footnote), laid out again on every resize. A tip names the log
// under the pointer; a click or a double click on a log is reported.

#include <QWidget>

#include <functional>
#include <vector>

#include "platform/date_time.h"
#include "reports/detail_row.h"
#include "spacemap/space_map_page.h"

namespace tessik {

class TSpaceMapView : public QWidget {
  Q_OBJECT

 public:
  explicit TSpaceMapView(QWidget* parent = nullptr);

  // The rows to map, aged as of `now`; the selection is cleared.
  void SetRows(std::vector<DetailRow> rows, const DateTime& now);
  const std::vector<DetailRow>& Rows() const { return rows_; }
  const SpaceMapPage& Page() const { return page_; }

  // The row of the log under a point of the widget, or -1.
  int RowAt(const QPointF& point) const;
  // The outlined log (-1 for none).
  void SetSelectedRow(int row);
  int SelectedRow() const { return selected_; }
  // The tip of a row: the lines of MapTipLines.
  QString TipOf(int row) const;

  // Paints the page planned for `size` as a picture to save: the map alone,
  // without the outline of the selected log.
  void Render(QPainter& painter, const QSize& size) const;

  // What a click and a double click on a log do, with its row.
  std::function<void(int)> OnLogClick;
  std::function<void(int)> OnLogDoubleClick;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  struct Label {
    QString file;  // with the mark for an irregular log
    QString room;
    double fileWidth = 0;
    double roomWidth = 0;
  };

  void LayOut();
  // `selected`: the row to outline, -1 for none.
  void PaintPage(QPainter& painter, const SpaceMapPage& page, int selected) const;
  void PaintLog(QPainter& painter, const SpaceMapPage& page, const MapLogBox& box, bool selected) const;

  std::vector<DetailRow> rows_;
  std::vector<Label> labels_;
  DateTime now_;
  SpaceMapPage page_;
  int selected_ = -1;
};

}  // namespace tessik

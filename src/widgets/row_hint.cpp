#include "widgets/row_hint.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tessik {
namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

THintWindow::THintWindow(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      color_(255, 255, 225) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void THintWindow::SetColor(const QColor& color) {
  color_ = color;
  update();
}

QRect THintWindow::CalcHintRect(int maxWidth, const QString& text) const {
  QRect measured = fontMetrics().boundingRect(QRect(0, 0, maxWidth, 0), kTextFlags, text);
  return {0, 0, measured.width() + 6, measured.height() + 2};
}

void THintWindow::ActivateHint(QRect rect, const QString& text) {
  text_ = text;
  QScreen* screen = QGuiApplication::screenAt(rect.topLeft());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    QRect desktop = screen->geometry();
    if (rect.right() > desktop.right()) rect.moveRight(desktop.right());
    if (rect.left() < desktop.left()) rect.moveLeft(desktop.left());
    if (rect.bottom() > desktop.bottom()) rect.moveBottom(desktop.bottom());
    if (rect.top() < desktop.top()) rect.moveTop(desktop.top());
  }
  setGeometry(rect);
  if (!isVisible()) show();
  update();
}

void THintWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.drawText(rect().adjusted(3, 1, -3, -1), kTextFlags, text_);
}

}  // namespace tessik

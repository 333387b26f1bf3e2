#include "app/modal_windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tessik {
namespace {

class ModalWindowGuard final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      if (window->isWindow() && window->isModal() && window->isMinimized()) ShowAgainSoon(window);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // After the window manager has finished minimising: showing the window
  // again while it is still at work would be undone by it.
  static void ShowAgainSoon(QWidget* window) {
    QTimer::singleShot(0, window, [guarded = QPointer<QWidget>(window)] {
      if (!guarded || !guarded->isVisible() || !guarded->isMinimized()) return;
      guarded->setWindowState(guarded->windowState() & ~Qt::WindowMinimized);
      guarded->raise();
      guarded->activateWindow();
    });
  }
};

}  // namespace

void KeepModalWindowsOnScreen(QCoreApplication& application) {
  application.installEventFilter(new ModalWindowGuard(&application));
}

}  // namespace tessik

#include "app/modal_windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace tessik {
namespace {

// The X11 window types the xcb platform puts before the one of the window's
// flags: its "Toolbar" value, read when the native window is made.
constexpr char kWindowTypeProperty[] = "_q_xcb_wm_window_type";
constexpr int kToolbarType = 0x08;

// A window is polished as it is first shown, after its native window is made
// and before it is mapped: that window is made again, with the type, as it is
// mapped. Once typed it stays so.
void DescribeAsToolbar(QWidget& window) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
  QWindow* handle = window.windowHandle();
  if (handle == nullptr || handle->property(kWindowTypeProperty).isValid()) return;
  handle->setProperty(kWindowTypeProperty, kToolbarType);
  if (handle->handle() != nullptr) handle->destroy();
}

class ModalWindowGuard final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((event->type() == QEvent::Polish || event->type() == QEvent::WindowStateChange) && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      if (window->isWindow() && window->isModal()) {
        if (event->type() == QEvent::Polish)
          DescribeAsToolbar(*window);
        else if (window->isMinimized())
          ShowAgainSoon(window);
      }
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

void TypeAsModalWindow(QWidget& window) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return;
  window.winId();
  DescribeAsToolbar(window);
}

void ShowAbove(QWidget& window, QWidget& owner) {
  QWidget* top = owner.window();
  if (window.parentWidget() == top) return;
  window.setParent(top, window.windowFlags());
  TypeAsModalWindow(window);
}

void KeepModalWindowsOnScreen(QCoreApplication& application) {
  application.installEventFilter(new ModalWindowGuard(&application));
}

}  // namespace tessik

#pragma once
// A private X display with a window manager, for the tests that only real
// window frames can answer: Xvfb on a display number it picks itself, openbox
// on it, and the X tools (xprop, xwininfo, xdotool) run against it. Both end
// with the session, and with the test program if it dies.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tessik::testing {

class XSession {
 public:
  XSession() = default;
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Starts both and waits until the window manager runs; false with the
  // reason in `error` when either does not come up.
  bool Start(QString& error);
  // ":<number>", for DISPLAY.
  const QString& Display() const { return display_; }

  // The standard output of an X tool run on the display (empty on failure).
  QString Run(const QString& program, const QStringList& arguments) const;

 private:
  bool WindowManagerRuns() const;

  QString display_;
  QProcess server_;
  QProcess windowManager_;
};

// What the window manager says about a top-level window, by its X id.
struct FrameFacts {
  bool viewable = false;
  bool framed = false;         // the frame's extents are known
  int left = 0, top = 0;       // the outer top-left corner, frame included
  QStringList allowedActions;  // _NET_WM_ACTION_... names
};

FrameFacts QueryFrame(const XSession& session, unsigned long window);

}  // namespace tessik::testing

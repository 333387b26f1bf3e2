#include "x_session.h"

#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>
#include <csignal>

namespace tessik::testing {
namespace {

constexpr int kStartMilliseconds = 20000;

// The child ends with the test program, however the test program ends.
void EndWithParent() { ::prctl(PR_SET_PDEATHSIG, SIGTERM); }

void Stop(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(3000);
  }
}

int Number(const QString& text, const QString& label) {
  QRegularExpressionMatch match =
      QRegularExpression(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)")).match(text);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace

XSession::~XSession() {
  Stop(windowManager_);
  Stop(server_);
}

bool XSession::Start(QString& error) {
  // The server writes the display number it chose to standard output.
  server_.setChildProcessModifier(EndWithParent);
  server_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                 QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  if (!server_.waitForStarted(kStartMilliseconds)) {
    error = QStringLiteral("Xvfb does not start: ") + server_.errorString();
    return false;
  }
  QDeadlineTimer deadline(kStartMilliseconds);
  while (!server_.canReadLine() && !deadline.hasExpired() && server_.state() == QProcess::Running)
    server_.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
  const QString number = QString::fromLatin1(server_.readLine()).trimmed();
  if (number.isEmpty()) {
    error = QStringLiteral("Xvfb names no display: ") + QString::fromLocal8Bit(server_.readAllStandardError());
    return false;
  }
  display_ = QLatin1Char(':') + number;

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display_);
  windowManager_.setProcessEnvironment(environment);
  windowManager_.setChildProcessModifier(EndWithParent);
  windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  if (!windowManager_.waitForStarted(kStartMilliseconds)) {
    error = QStringLiteral("openbox does not start: ") + windowManager_.errorString();
    return false;
  }
  while (!WindowManagerRuns()) {
    if (deadline.hasExpired() || windowManager_.state() != QProcess::Running) {
      error = QStringLiteral("openbox does not manage the display: ") +
              QString::fromLocal8Bit(windowManager_.readAllStandardError());
      return false;
    }
    QThread::msleep(50);
  }
  return true;
}

bool XSession::WindowManagerRuns() const {
  return Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
      .contains(QStringLiteral("window id"));
}

QString XSession::Run(const QString& program, const QStringList& arguments) const {
  QProcess tool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display_);
  tool.setProcessEnvironment(environment);
  tool.start(program, arguments);
  if (!tool.waitForFinished(10000)) {
    tool.kill();
    tool.waitForFinished();
    return {};
  }
  return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

FrameFacts QueryFrame(const XSession& session, unsigned long window) {
  const QString id = QString::number(window);
  FrameFacts facts;
  const QString info = session.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
  facts.viewable = info.contains(QStringLiteral("Map State: IsViewable"));
  const QString properties = session.Run(
      QStringLiteral("xprop"),
      {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  QRegularExpressionMatch extents =
      QRegularExpression(QStringLiteral("_NET_FRAME_EXTENTS\\(CARDINAL\\) = (\\d+), (\\d+), (\\d+), (\\d+)"))
          .match(properties);
  facts.framed = extents.hasMatch();
  const int insideLeft = Number(info, QStringLiteral("Absolute upper-left X"));
  const int insideTop = Number(info, QStringLiteral("Absolute upper-left Y"));
  facts.left = insideLeft - (facts.framed ? extents.captured(1).toInt() : 0);
  facts.top = insideTop - (facts.framed ? extents.captured(3).toInt() : 0);
  QRegularExpressionMatch actions =
      QRegularExpression(QStringLiteral("_NET_WM_ALLOWED_ACTIONS\\(ATOM\\) = ([^\\n]*)")).match(properties);
  if (actions.hasMatch())
    for (const QString& action : actions.captured(1).split(QLatin1Char(','))) facts.allowedActions << action.trimmed();
  return facts;
}

}  // namespace tessik::testing

#include "widgets/single_instance.h"

#include "text/codec.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

namespace tessik {
namespace {

const QByteArray kActivateRequest = QByteArrayLiteral("activate ");
constexpr int kConnectMilliseconds = 1000;
constexpr int kLongestRequest = 4096;

int& GuardCount() {
  static int count = 0;
  return count;
}

// Letters, digits, "_", "." and "-" as they are; any other byte as %XX.
QString FileNamePart(const std::string& name) {
  QString part;
  for (const char byte : name) {
    const auto c = static_cast<unsigned char>(byte);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-')
      part += QLatin1Char(byte);
    else
      part += QStringLiteral("%%%1").arg(c, 2, 16, QLatin1Char('0'));
  }
  return part;
}

// The lock and socket of one name live in the user's own runtime folder and
// carry the user id, so no other user's copy can take or answer them.
QString InstancePath(const std::string& uniqueName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + QStringLiteral("/tessik-") + FileNamePart(uniqueName) + QLatin1Char('-') + QString::number(getuid());
}

// The program's executable file name without folder and extension.
QString ExecutableKey() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

// Posted, so the rest of start-up still runs and the event loop ends as
// soon as it reaches the request.
void RequestEnd() {
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace

TSingleInstance::TSingleInstance(QObject* owner) : QObject(owner), errorMessage_(Sjis("すでに起動されています")) {
  if (++GuardCount() > 1) {
    --GuardCount();
    throw EMultiSingleInstance("Only single component allowed");
  }
}

TSingleInstance::~TSingleInstance() {
  if (firstCopyChannel_ && firstCopyChannel_->state() == QLocalSocket::ConnectedState) {
    firstCopyChannel_->write(kActivateRequest + ExecutableKey().toUtf8() + '\n');
    firstCopyChannel_->flush();
    firstCopyChannel_->waitForBytesWritten(kConnectMilliseconds);
    firstCopyChannel_->disconnectFromServer();
  }
  if (server_) server_->close();
  // The lock file stays: removing it could let a copy that opened it just
  // now lock a file that is no longer the one by that name.
  if (lockFd_ >= 0) ::close(lockFd_);
  --GuardCount();
}

void TSingleInstance::Loaded() {
  if (uniqueName_.empty()) {
    firstCopy_ = true;
    return;
  }
  const QString path = InstancePath(uniqueName_);
  // Taking the lock is the one step that decides: two copies started at the
  // same moment cannot both get it, and the system lets go of it when its
  // holder ends in any way. A lock that cannot be tried at all counts as free.
  const QByteArray lockPath = QFile::encodeName(path + QStringLiteral(".lock"));
  lockFd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    const bool taken = errno == EWOULDBLOCK;
    ::close(lockFd_);
    lockFd_ = -1;
    if (taken) {
      ActAsLaterCopy(path + QStringLiteral(".socket"));
      return;
    }
  }
  BecomeFirstCopy(path + QStringLiteral(".socket"));
}

void TSingleInstance::BecomeFirstCopy(const QString& socketPath) {
  firstCopy_ = true;
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a copy that died is in the way of listening.
  QLocalServer::removeServer(socketPath);
  server_->listen(socketPath);
  connect(server_, &QLocalServer::newConnection, this, &TSingleInstance::AnswerLaterCopies);
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (now) lastActiveWindow_ = now->window();
    });
  }
}

void TSingleInstance::ActAsLaterCopy(const QString& socketPath) {
  if (OnDuplicate) OnDuplicate(this);
  switch (dupInstAction_) {
    case diActivateFirst:
      ConnectToFirstCopy(socketPath);
      RequestEnd();
      break;
    case diException: throw EMultiAppInstance(errorMessage_);
    case diTerminate: RequestEnd(); break;
  }
}

// The first copy may hold the lock a moment before it listens; it is given
// a second to answer. A copy that never answers is passed over silently.
void TSingleInstance::ConnectToFirstCopy(const QString& socketPath) {
  auto* channel = new QLocalSocket(this);
  const QDeadlineTimer deadline(kConnectMilliseconds);
  for (;;) {
    channel->connectToServer(socketPath);
    if (channel->waitForConnected(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())))) {
      firstCopyChannel_ = channel;
      return;
    }
    channel->abort();
    if (deadline.hasExpired()) break;
    QThread::msleep(20);
  }
  delete channel;
}

// A later copy asks with "activate <its executable's name>"; the window comes
// forward only when that name is this copy's own, ignoring case.
void TSingleInstance::AnswerLaterCopies() {
  while (QLocalSocket* client = server_->nextPendingConnection()) {
    auto readRequests = [this, client] {
      while (client->canReadLine()) {
        const QByteArray line = client->readLine(kLongestRequest).trimmed();
        if (!line.startsWith(kActivateRequest)) continue;
        const QString key = QString::fromUtf8(line.mid(kActivateRequest.size()));
        if (key.compare(ExecutableKey(), Qt::CaseInsensitive) == 0) RaiseLastActiveWindow();
      }
      if (client->bytesAvailable() > kLongestRequest) client->abort();
    };
    connect(client, &QLocalSocket::readyRead, this, readRequests);
    connect(client, &QLocalSocket::disconnected, this, [client, readRequests] {
      readRequests();
      client->deleteLater();
    });
  }
}

// The window that was active last: a dialog that is open, else the last
// active window, else the owner's window. A minimised window stays so.
void TSingleInstance::RaiseLastActiveWindow() {
  QWidget* window = QApplication::activeModalWidget();
  if (!window && lastActiveWindow_ && lastActiveWindow_->isVisible()) window = lastActiveWindow_;
  if (!window) {
    if (auto* owner = qobject_cast<QWidget*>(parent())) window = owner->window();
  }
  if (!window) return;
  window->raise();
  window->activateWindow();
  emit WindowRaised(window);
}

}  // namespace tessik

#pragma once
// TSingleInstance: keeps a second copy of the program from running. The first
// copy takes a name of the user's own (a locked file and a local socket in the
// user's runtime folder, named after UniqueName and the user id); a later
// copy finds the name taken and, as DupInstAction says, asks the first copy to
// bring its last active window to the front and ends, raises an error, or just
// ends. The ending goes through the normal exit path: the end is requested and
// the event loop stops as soon as it runs.

#include "widgets/widget_events.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <stdexcept>
#include <string>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace tessik {

// A second guard in the same program: "Only single component allowed".
class EMultiSingleInstance : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A later copy under diException; the text (CP932) is the guard's ErrorMessage.
class EMultiAppInstance : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum TDupInstAction { diActivateFirst, diException, diTerminate };

class TSingleInstance : public QObject {
  Q_OBJECT

 public:
  // Throws EMultiSingleInstance when the program already has a guard.
  explicit TSingleInstance(QObject* owner = nullptr);
  ~TSingleInstance() override;

  TDupInstAction DupInstAction() const { return dupInstAction_; }
  void SetDupInstAction(TDupInstAction value) { dupInstAction_ = value; }
  // CP932; "すでに起動されています" until set.
  const std::string& ErrorMessage() const { return errorMessage_; }
  void SetErrorMessage(std::string cp932) { errorMessage_ = std::move(cp932); }
  const std::string& UniqueName() const { return uniqueName_; }
  void SetUniqueName(std::string name) { uniqueName_ = std::move(name); }

  // In a later copy, before the action is taken.
  TNotifyEvent OnDuplicate;

  // The step after the owning window has set the guard up; all of the guard's
  // work happens here. Throws EMultiAppInstance in a later copy under
  // diException. An empty UniqueName names nothing, so every copy runs.
  void Loaded();

  // True in the copy that holds the name.
  bool IsFirstCopy() const { return firstCopy_; }

 signals:
  // In the first copy: `window` was brought to the front for a later copy.
  void WindowRaised(QWidget* window);

 private:
  void BecomeFirstCopy(const QString& socketPath);
  void ActAsLaterCopy(const QString& socketPath);
  void ConnectToFirstCopy(const QString& socketPath);
  void AnswerLaterCopies();
  void RaiseLastActiveWindow();

  TDupInstAction dupInstAction_ = diActivateFirst;
  std::string errorMessage_;
  std::string uniqueName_;

  bool firstCopy_ = false;
  int lockFd_ = -1;
  QLocalServer* server_ = nullptr;
  // In a later copy: the first copy, asked to show its window when this copy ends.
  QLocalSocket* firstCopyChannel_ = nullptr;
  QPointer<QWidget> lastActiveWindow_;
};

}  // namespace tessik

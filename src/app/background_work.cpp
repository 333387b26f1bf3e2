#include "app/background_work.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <exception>
#include <thread>

#include "app/busy_cursor.h"
#include "app/qt_text.h"
#include "app/status_progress.h"
#include "cache/analysis_cache.h"
#include "platform/cancellation.h"
#include "platform/work_in_order.h"
#include "reports/report_messages.h"

namespace tessik {
namespace {

// How often the status bar takes the progress told meanwhile.
constexpr int kProgressMilliseconds = 40;

// The window takes no input while the work runs, but for the status bar
// with its "中止" button; the focus goes back where it was.
class InputBlock {
 public:
  InputBlock(QMainWindow& window, QPushButton& abort) : window_(window), abort_(abort) {
    focus_ = QApplication::focusWidget();
    for (QWidget* part : {window.centralWidget(), static_cast<QWidget*>(window.menuBar())})
      if (part != nullptr && part->isEnabled()) {
        part->setEnabled(false);
        disabled_.push_back(part);
      }
    abort_.setEnabled(true);
    abort_.show();
  }
  ~InputBlock() {
    abort_.hide();
    for (QWidget* part : disabled_) part->setEnabled(true);
    if (focus_ != nullptr) focus_->setFocus(Qt::OtherFocusReason);
  }
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;

 private:
  QMainWindow& window_;
  QPushButton& abort_;
  QPointer<QWidget> focus_;
  std::vector<QWidget*> disabled_;
};

}  // namespace

BackgroundWork::BackgroundWork(QMainWindow& window) : QObject(&window), window_(window) {
  QStatusBar& statusBar = *window.statusBar();
  bar_ = AddProgressBar(statusBar);
  abort_ = new QPushButton(QStringLiteral("中止"), &statusBar);
  abort_->setObjectName(QStringLiteral("AbortButton"));
  abort_->setStatusTip(QStringLiteral("実行中の処理を中止します (Esc)"));
  abort_->setFocusPolicy(Qt::NoFocus);
  abort_->setMaximumHeight(bar_->maximumHeight());
  statusBar.addPermanentWidget(abort_);
  abort_->hide();
  connect(abort_, &QPushButton::clicked, this, &BackgroundWork::Stop);
}

BackgroundWork::~BackgroundWork() = default;

void BackgroundWork::Stop() {
  if (stop_ != nullptr) stop_->request_stop();
}

// Esc stops the work wherever the focus is; a close of the window stops it
// too, and waits for the next close.
bool BackgroundWork::eventFilter(QObject* watched, QEvent* event) {
  if (running_) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      Stop();
      return true;
    }
    if (watched == &window_ && event->type() == QEvent::Close) {
      Stop();
      event->ignore();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

std::optional<Progress> BackgroundWork::TakeProgress() {
  std::lock_guard lock(mutex_);
  std::optional<Progress> told;
  told.swap(progress_);
  return told;
}

bool BackgroundWork::RunWork(const std::function<void(const CollectionRun&, const ProgressCallback&)>& work) {
  if (running_) return false;
  std::stop_source stop;
  CollectionRun run;
  run.jobs = DefaultJobs();
  run.cachePath = DefaultAnalysisCachePath();
  run.stop = stop.get_token();
  run.cacheNotice = [this](const std::string& notice) {
    std::lock_guard lock(mutex_);
    cacheNotice_ = notice;
  };
  run.logLeftOut = [this](const std::string& text) {
    std::lock_guard lock(mutex_);
    logsLeftOut_.push_back(text);
  };
  ProgressCallback progress = [this](const Progress& told) {
    std::lock_guard lock(mutex_);
    progress_ = told;
  };
  {
    std::lock_guard lock(mutex_);
    progress_.reset();
    cacheNotice_.clear();
    logsLeftOut_.clear();
  }

  running_ = true;
  stop_ = &stop;
  qApp->installEventFilter(this);
  bool cancelled = false;
  std::exception_ptr error;
  {
    InputBlock block(window_, *abort_);
    BusyCursor busy;
    StatusProgress status(*window_.statusBar(), *bar_);
    auto show = [&] {
      if (std::optional<Progress> told = TakeProgress()) status.Show(*told);
    };
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, show);
    poll.start(kProgressMilliseconds);

    QEventLoop loop;
    std::atomic<bool> done = false;
    std::jthread worker([&] {
      try {
        work(run, progress);
      } catch (const Cancelled&) {
        cancelled = true;
      } catch (...) {
        error = std::current_exception();
      }
      done = true;
      QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // Left early only when the program is ending: the work stops too.
    if (!done) stop.request_stop();
    worker.join();
    poll.stop();
    if (!cancelled) show();  // what it told before it ended, an error too
  }
  qApp->removeEventFilter(this);
  stop_ = nullptr;
  running_ = false;

  if (error) std::rethrow_exception(error);
  if (cancelled) window_.statusBar()->showMessage(FromCp932(CancelledMessage()));
  return !cancelled;
}

void BackgroundWork::ShowCacheNotice() {
  std::string notice;
  {
    std::lock_guard lock(mutex_);
    notice.swap(cacheNotice_);
  }
  if (!notice.empty()) window_.statusBar()->showMessage(FromCp932(notice));
}

std::vector<std::string> BackgroundWork::TakeLogsLeftOut() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  texts.swap(logsLeftOut_);
  return texts;
}

}  // namespace tessik

#pragma once
// A long command's work (a collection, a report, a log's analysis) away from
// the window's thread. The command keeps its modal feel: while the work runs
// the window keeps repainting, its status bar shows the progress (the text and
// logs done of logs to do that the work told last), and the rest of
// it takes no input but Esc and the "中止" button beside the progress bar,
// which stop the work. The work runs on as many threads as there are cores,
// with the cache of analyses.

#include <QObject>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "reports/collection_run.h"
#include "reports/progress.h"

class QMainWindow;
class QProgressBar;
class QPushButton;

namespace tessik {

class BackgroundWork : public QObject {
  Q_OBJECT
 public:
  // The progress bar and the "中止" button join the window's status bar, hidden.
  explicit BackgroundWork(QMainWindow& window);
  ~BackgroundWork() override;

  // Runs work(run, progress) on a worker thread and waits for it as a modal
  // dialog waits, the window's events going on. Its result; nothing when the
  // user stopped it (the status bar then says so, and nothing else changed).
  // Rethrows the work's error.
  template <typename Result>
  std::optional<Result> Run(const std::function<Result(const CollectionRun&, const ProgressCallback&)>& work) {
    std::optional<Result> result;
    const bool finished = RunWork(
        [&](const CollectionRun& run, const ProgressCallback& progress) { result.emplace(work(run, progress)); });
    if (!finished) return std::nullopt;
    return result;
  }

  bool Running() const { return running_; }
  // Esc and "中止": the work stops within a buffer of the log being read.
  void Stop();
  // A problem with the cache met by the last work, told in the status bar
  // once the command is over.
  void ShowCacheNotice();
  // What the last work's collection told of the logs it left out (each
  // changed while it was read, twice), in order; told once.
  std::vector<std::string> TakeLogsLeftOut();

  QProgressBar* ProgressBar() const { return bar_; }
  QPushButton* AbortButton() const { return abort_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool RunWork(const std::function<void(const CollectionRun&, const ProgressCallback&)>& work);
  // The progress told last since the last look, if any: a collection of
  // cached logs tells a thousand in less time than one painting of the bar.
  std::optional<Progress> TakeProgress();

  QMainWindow& window_;
  QProgressBar* bar_;
  QPushButton* abort_;
  bool running_ = false;
  std::stop_source* stop_ = nullptr;

  std::mutex mutex_;  // guards what the worker hands over
  std::optional<Progress> progress_;
  std::string cacheNotice_;
  std::vector<std::string> logsLeftOut_;
};

}  // namespace tessik

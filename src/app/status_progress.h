#pragma once
// The main window's status bar while a long command runs: the command's
// progress texts and, beside them, a bar of logs done of logs to do. The bar
// goes away when the command ends, however it ends. The window's own event
// loop paints them.

#include "reports/progress.h"

class QProgressBar;
class QStatusBar;

namespace tessik {

class StatusProgress {
 public:
  StatusProgress(QStatusBar& statusBar, QProgressBar& bar);
  ~StatusProgress();
  StatusProgress(const StatusProgress&) = delete;
  StatusProgress& operator=(const StatusProgress&) = delete;

  void Show(const Progress& progress);

 private:
  QStatusBar& statusBar_;
  QProgressBar& bar_;
};

// The bar that StatusProgress shows, created hidden at the status bar's right.
QProgressBar* AddProgressBar(QStatusBar& statusBar);

}  // namespace tessik

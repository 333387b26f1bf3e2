#include "app/status_progress.h"

#include <QProgressBar>
#include <QStatusBar>
#include <algorithm>
#include <limits>

#include "app/qt_text.h"

namespace tessik {
namespace {

int ClampToInt(size_t value) { return static_cast<int>(std::min<size_t>(value, std::numeric_limits<int>::max())); }

}  // namespace

QProgressBar* AddProgressBar(QStatusBar& statusBar) {
  auto* bar = new QProgressBar(&statusBar);
  bar->setObjectName(QStringLiteral("CollectionProgress"));
  bar->setFixedWidth(160);
  bar->setMaximumHeight(statusBar.maximumHeight() > 4 ? statusBar.maximumHeight() - 4 : 15);
  bar->setTextVisible(true);
  bar->setFormat(QStringLiteral("%v / %m"));
  statusBar.addPermanentWidget(bar);
  bar->hide();
  return bar;
}

StatusProgress::StatusProgress(QStatusBar& statusBar, QProgressBar& bar) : statusBar_(statusBar), bar_(bar) {
  bar_.setRange(0, 0);
  bar_.setValue(0);
  bar_.show();
}

StatusProgress::~StatusProgress() { bar_.hide(); }

void StatusProgress::Show(const Progress& progress) {
  bar_.setRange(0, ClampToInt(progress.total));
  bar_.setValue(ClampToInt(progress.done));
  statusBar_.showMessage(FromCp932(progress.status));
}

}  // namespace tessik

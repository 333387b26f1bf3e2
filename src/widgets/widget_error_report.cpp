#include "widgets/widget_error_report.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace tessik {
namespace {

std::function<void(QWidget*, const QString&)>& ReportHook() {
  static std::function<void(QWidget*, const QString&)> hook;
  return hook;
}

}  // namespace

void ReportWidgetError(QWidget* parent, const QString& text) {
  if (ReportHook()) {
    ReportHook()(parent, text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
  box.exec();
}

void SetWidgetErrorReport(std::function<void(QWidget*, const QString&)> report) { ReportHook() = std::move(report); }

}  // namespace tessik

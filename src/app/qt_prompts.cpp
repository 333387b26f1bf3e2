#include "app/qt_prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "app/app_fonts.h"
#include "app/application_name.h"
#include "app/desktop_open.h"
#include "widgets/text_open_dialog.h"
#include "widgets/text_viewer.h"

namespace tessik {

void QtPrompts::Beep(Sound) { QApplication::beep(); }

namespace {

// "はい(&Y)" and "いいえ(&N)", the one or the other the default; true for "はい".
bool AskYesOrNo(QMessageBox& box, bool yesByDefault) {
  QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
  box.setDefaultButton(yesByDefault ? yes : no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace

// A box shown while a modal window is open (a save dialog, the detail list)
// belongs to that window, so it opens over it.
QWidget* QtPrompts::BoxOwner() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return owner_;
}

void QtPrompts::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, BoxOwner());
  box.exec();
}

void QtPrompts::ShowError(const QString& text) {
  QMessageBox box(QMessageBox::Critical, ProgramName(), text, QMessageBox::Ok, BoxOwner());
  box.exec();
}

bool QtPrompts::ConfirmWarning(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, BoxOwner());
  return AskYesOrNo(box, true);
}

bool QtPrompts::ConfirmReplace(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, BoxOwner());
  return AskYesOrNo(box, false);
}

QString QtPrompts::BrowseForFolder(const QString& title, const QString& startFolder) {
  const QString start = !startFolder.isEmpty() && QDir(startFolder).exists() ? startFolder : QDir::homePath();
  return QFileDialog::getExistingDirectory(owner_, title, start,
                                           QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

QString QtPrompts::RunOpenDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return {};
  QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

bool QtPrompts::RunSaveDialog(TTextSaveDialog& dialog, QWidget* parent) { return dialog.Execute(parent); }

// Where the desktop has no application for the file, the program shows it in
// a window of its own rather than doing nothing visible.
void QtPrompts::OpenWithDesktop(const QString& path) {
  if (DesktopHasApplicationFor(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
  ShowTextFile(path);
}

void QtPrompts::ShowTextFile(const QString& path) {
  if (!viewer_) {
    viewer_ = new TTextViewer(FixedPitchFont(), owner_);
    viewer_->setAttribute(Qt::WA_DeleteOnClose);
  }
  QString error;
  if (!viewer_->Open(path, error)) {
    viewer_->close();
    ShowError(error);
    return;
  }
  viewer_->show();
  viewer_->raise();
  viewer_->activateWindow();
}

}  // namespace tessik

#pragma once
// The real dialogs behind the prompts, and the program's own window for a
// text file where the desktop has no application for it.

#include <QPointer>
#include <QWidget>

#include "app/app_prompts.h"
#include "widgets/text_viewer.h"

namespace tessik {

class QtPrompts final : public AppPrompts {
 public:
  // The window that owns the dialogs (none until the main window exists).
  void SetOwner(QWidget* owner) { owner_ = owner; }

  void Beep(Sound sound) override;
  void ShowMessage(const QString& text) override;
  void ShowError(const QString& text) override;
  bool ConfirmWarning(const QString& title, const QString& text) override;
  bool ConfirmReplace(const QString& title, const QString& text) override;
  QString BrowseForFolder(const QString& title, const QString& startFolder) override;
  QString RunOpenDialog(QFileDialog& dialog) override;
  bool RunSaveDialog(TTextSaveDialog& dialog, QWidget* parent) override;
  void OpenWithDesktop(const QString& path) override;

  // The program's own window for a text file (one, reused while open).
  void ShowTextFile(const QString& path);
  TTextViewer* Viewer() const { return viewer_; }

 private:
  // The window a box belongs to: the modal window open, else the owner.
  QWidget* BoxOwner() const;

  QPointer<QWidget> owner_;
  QPointer<TTextViewer> viewer_;
};

}  // namespace tessik

#pragma once
// TTextOpenDialog and TTextSaveDialog: the program's file dialog with a check
// box "内容をプレビューする(&P)" and a read-only pane below the standard
// controls that shows the beginning of the selected text file.

#include "widgets/enh_open_dialog.h"

#include <QCheckBox>
#include <QFont>
#include <QPlainTextEdit>
#include <QPointer>

#include <optional>

namespace tessik {

class TTextOpenDialog : public TEnhOpenDialog {
  Q_OBJECT

 public:
  explicit TTextOpenDialog(QObject* owner = nullptr);

  bool Preview() const { return preview_; }
  // Also sets the check box while the dialog is on screen.
  void SetPreview(bool value);

  // The pane's face; without one, the dialog's font in a Japanese
  // fixed-pitch face.
  void SetPaneFont(const QFont& font) { paneFont_ = font; }

  // While the dialog is on screen (null otherwise).
  QCheckBox* PreviewBox() const { return previewBox_; }
  QPlainTextEdit* PreviewPane() const { return previewPane_; }

  // Shows the first 1024 bytes of the selected file in the pane, or nothing
  // (unchecked box, wildcards, a folder, no such file, a file the chosen type
  // does not list). A file that cannot be read is reported and leaves the
  // pane empty.
  virtual void UpdatePreview();

 protected:
  void DoShow() override;
  void DoClose() override;
  void DoSelectionChange() override;
  // The listing has changed with the type: the preview follows it.
  void DoTypeChange() override;

 private:
  void LayOutPane();

  bool preview_ = false;
  std::optional<QFont> paneFont_;
  QPointer<QCheckBox> previewBox_;
  QPointer<QPlainTextEdit> previewPane_;
};

class TTextSaveDialog : public TTextOpenDialog {
  Q_OBJECT

 public:
  using TTextOpenDialog::TTextOpenDialog;

 protected:
  bool SaveMode() const override { return true; }
};

}  // namespace tessik

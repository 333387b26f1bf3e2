#include "widgets/text_open_dialog.h"

#include "widgets/text_preview.h"
#include "widgets/widget_error_report.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSizeGrip>

namespace tessik {
namespace {

// A Japanese fixed-pitch face, in which a full-width character is as wide as
// two half-width ones. fontconfig marks no CJK face as fixed-pitch, so the
// faces are named; a Latin monospace face would not keep the columns.
QFont DefaultPaneFont(const QFont& base) {
  QFont font = base;
  font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                    QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("VL Gothic")});
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

// Lays the pane out again whenever the panel changes its size.
class ResizeWatcher : public QObject {
 public:
  ResizeWatcher(QObject* parent, std::function<void()> onResize) : QObject(parent), onResize_(std::move(onResize)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) onResize_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onResize_;
};

}  // namespace

TTextOpenDialog::TTextOpenDialog(QObject* owner) : TEnhOpenDialog(owner) {}

void TTextOpenDialog::SetPreview(bool value) {
  preview_ = value;
  if (previewBox_) previewBox_->setChecked(value);
}

void TTextOpenDialog::DoShow() {
  TEnhOpenDialog::DoShow();
  QWidget* panel = Panel();
  if (!panel) return;
  previewBox_ = new QCheckBox(QStringLiteral("内容をプレビューする(&P)"), panel);
  previewBox_->setGeometry(5, 2, 200, 25);
  previewBox_->setChecked(preview_);
  connect(previewBox_, &QCheckBox::clicked, this, [this](bool checked) {
    SetPreview(checked);
    UpdatePreview();
  });
  previewPane_ = new QPlainTextEdit(panel);
  previewPane_->setObjectName(QStringLiteral("previewPane"));
  previewPane_->setReadOnly(true);
  previewPane_->setFont(paneFont_ ? *paneFont_ : DefaultPaneFont(Dialog()->font()));
  panel->installEventFilter(new ResizeWatcher(previewPane_, [this] { LayOutPane(); }));
  LayOutPane();
  // A file chosen before, and given again, is shown at once.
  UpdatePreview();
}

// Under the box, filling the panel; with a size grip the pane stops short of
// it so the grip in the corner stays free.
void TTextOpenDialog::LayOutPane() {
  QWidget* panel = Panel();
  if (!panel || !previewPane_) return;
  int width = panel->width() - 10;
  if (Options() & ofEnableSizing) {
    if (const auto* grip = Dialog()->findChild<QSizeGrip*>()) width -= grip->sizeHint().width();
  }
  previewPane_->setGeometry(5, 25, qMax(0, width), qMax(0, panel->height() - 30));
}

void TTextOpenDialog::DoClose() {
  delete previewPane_;
  delete previewBox_;
  TEnhOpenDialog::DoClose();
}

void TTextOpenDialog::DoSelectionChange() {
  TEnhOpenDialog::DoSelectionChange();
  UpdatePreview();
}

void TTextOpenDialog::DoTypeChange() {
  TEnhOpenDialog::DoTypeChange();
  UpdatePreview();
}

void TTextOpenDialog::UpdatePreview() {
  if (!previewPane_) return;
  previewPane_->clear();
  if (!previewBox_ || !previewBox_->isChecked()) return;
  const QString path = CurrentPath();
  if (path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?'))) return;
  if (!QFileInfo(path).isFile() || !ListsFile(path)) return;
  // Form files of the old widget framework are shown like any other file.
  std::string bytes;
  QString error;
  if (!ReadPreviewBytes(path, bytes, error)) {
    ReportWidgetError(Dialog(), error);
    return;
  }
  previewPane_->setPlainText(PreviewText(bytes));
}

}  // namespace tessik

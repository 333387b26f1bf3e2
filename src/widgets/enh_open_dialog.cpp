#include "widgets/enh_open_dialog.h"

#include "text/codec.h"
#include "widgets/file_filter.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QListView>

#include <functional>

#include <algorithm>

namespace tessik {
namespace {

QString FromCp932(const std::string& cp932) { return QString::fromStdString(Cp932ToUtf8(cp932)); }

// The file dialog with the owner's say before it closes on OK, given the
// file it would close with (the default extension added). A folder named is
// entered without asking.
class GuardedFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  std::function<bool(const QString& file)> canClose;

  void accept() override {
    // A folder named in the field is entered, whatever the default
    // extension would make of the name.
    if (auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); field && !field->text().isEmpty()) {
      const QFileInfo typed(directory(), field->text());
      if (typed.isDir()) {
        setDirectory(typed.absoluteFilePath());
        field->clear();
        return;
      }
    }
    const QString file = selectedFiles().value(0);
    if (canClose && !file.isEmpty() && !QFileInfo(file).isDir() && !canClose(file)) return;
    QFileDialog::accept();
  }
};

// Runs `onShow` whenever the watched widget is shown.
class ShowWatcher : public QObject {
 public:
  ShowWatcher(QObject* parent, std::function<void()> onShow) : QObject(parent), onShow_(std::move(onShow)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) onShow_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onShow_;
};

// Below the standard controls: about 80 dialog units of the dialog's font,
// plus the 10 pixels that the panel reaches up into the standard area.
int PanelHeight(const QWidget& dialog) { return QFontMetrics(dialog.font()).height() * 10 + 10; }

}  // namespace

TEnhOpenDialog::TEnhOpenDialog(QObject* owner) : QObject(owner) {}

TEnhOpenDialog::~TEnhOpenDialog() = default;

void TEnhOpenDialog::SetDefaultExt(std::string cp932) {
  defaultExt_ = std::move(cp932);
  if (dialog_) dialog_->setDefaultSuffix(FromCp932(defaultExt_));
}

std::string TEnhOpenDialog::FileName() const {
  if (!closingName_.isEmpty()) return closingName_.toStdString();
  if (dialog_) return CurrentPath().toStdString();
  return fileName_;
}

QLineEdit* TEnhOpenDialog::NameField() const {
  return dialog_ ? dialog_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
}

QString TEnhOpenDialog::CurrentPath() const {
  if (!dialog_) return {};
  if (const auto* list = dialog_->findChild<QListView*>(QStringLiteral("listView")); list && list->selectionModel()) {
    // Selecting a file puts its name into the field, a folder does not: a
    // selection of folders alone is the selected item itself.
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    const auto pathOf = [](const QModelIndex& row) { return row.data(QFileSystemModel::FilePathRole).toString(); };
    if (!rows.isEmpty() &&
        std::all_of(rows.begin(), rows.end(), [&](const QModelIndex& row) { return QFileInfo(pathOf(row)).isDir(); }))
      return pathOf(rows.first());
  }
  const QDir folder = dialog_->directory();
  const QLineEdit* field = NameField();
  const QString typed = field ? field->text() : QString();
  if (typed.isEmpty()) return folder.absolutePath();
  if (QDir::isAbsolutePath(typed)) return typed;
  return folder.absoluteFilePath(typed);
}

bool TEnhOpenDialog::Execute(QWidget* parent) {
  GuardedFileDialog dialog(parent);
  dialog.canClose = [this](const QString& file) {
    bool canClose = true;
    closingName_ = file;
    if (OnCanClose) OnCanClose(this, canClose);
    closingName_.clear();
    return canClose;
  };
  Configure(dialog);
  dialog_ = &dialog;
  Connect(dialog);
  DoShow();
  const bool confirmed = dialog.exec() == QDialog::Accepted;
  if (confirmed) fileName_ = dialog.selectedFiles().value(0).toStdString();
  DoClose();
  dialog_ = nullptr;
  return confirmed;
}

void TEnhOpenDialog::Configure(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(SaveMode() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(options_ & ofFileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(options_ & ofOverwritePrompt));
  dialog.setSizeGripEnabled(options_ & ofEnableSizing);
  if (!title_.empty()) dialog.setWindowTitle(FromCp932(title_));

  const QStringList types = DialogNameFilters(filter_);
  if (!types.isEmpty()) {
    dialog.setNameFilters(types);
    if (filterIndex_ < 1 || filterIndex_ > types.size()) filterIndex_ = 1;
    dialog.selectNameFilter(types.at(filterIndex_ - 1));
  }
  dialog.setDefaultSuffix(FromCp932(defaultExt_));
  // The type is chosen first: in save mode choosing it would change the
  // extension of the name given here.
  if (!initialDir_.empty()) dialog.setDirectory(QString::fromStdString(initialDir_));
  // A file the chosen type does not list is not offered: selected, it would
  // stay listed under any type.
  if (!fileName_.empty() && ListsFile(QString::fromStdString(fileName_)))
    dialog.selectFile(QString::fromStdString(fileName_));
}

bool TEnhOpenDialog::ListsFile(const QString& path) const {
  const QStringList patterns = TypePatterns(filter_, filterIndex_);
  return patterns.isEmpty() || QDir::match(patterns, QFileInfo(path).fileName());
}

void TEnhOpenDialog::Connect(QFileDialog& dialog) {
  if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
    // The dialog's own handling of a picked type, even of the type already
    // chosen, rewrites the file name in save mode. The name is taken before:
    // when the index changes (by keys or the wheel) and when the list opens
    // (a pick from it may keep the index); it is put back after, so only the
    // type-change rule decides about the name.
    const auto takeName = [this] {
      if (const QLineEdit* field = NameField()) nameBeforeTypeChange_ = field->text();
    };
    connect(types, &QComboBox::currentIndexChanged, this, takeName);
    types->view()->window()->installEventFilter(new ShowWatcher(types, takeName));
    connect(types, &QComboBox::activated, this, [this](int index) {
      if (QLineEdit* field = NameField(); field && field->text() != nameBeforeTypeChange_)
        field->setText(nameBeforeTypeChange_);
      if (index + 1 == filterIndex_) return;
      filterIndex_ = index + 1;
      DoTypeChange();
    });
  }
  if (auto* list = dialog.findChild<QListView*>(QStringLiteral("listView")); list && list->selectionModel())
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { DoSelectionChange(); });
  connect(&dialog, &QFileDialog::directoryEntered, this, [this] {
    if (OnFolderChange) OnFolderChange(this);
  });
}

void TEnhOpenDialog::DoShow() {
  if (!(options_ & ofOldStyleDialog)) {
    if (auto* grid = qobject_cast<QGridLayout*>(dialog_->layout())) {
      auto* panel = new QFrame(dialog_);
      panel->setObjectName(QStringLiteral("enhPanel"));
      panel->setFrameShape(QFrame::NoFrame);
      panel->setFixedHeight(PanelHeight(*dialog_));
      grid->addWidget(panel, grid->rowCount(), 0, 1, grid->columnCount());
      panel_ = panel;
    }
  }
  if (OnShow) OnShow(this);
}

void TEnhOpenDialog::DoClose() {
  delete panel_;
  if (OnClose) OnClose(this);
}

void TEnhOpenDialog::DoSelectionChange() {
  if (OnSelectionChange) OnSelectionChange(this);
}

void TEnhOpenDialog::DoTypeChange() {
  if (autoExtChange_) {
    const std::optional<std::string> extension = TypeExtension(filter_, filterIndex_);
    QLineEdit* field = NameField();
    if (extension && field) {
      const QString name = field->text().left(256);
      const QString newExtension = FromCp932(*extension);
      field->setText(name.isEmpty() ? QLatin1Char('*') + newExtension : ChangeFileExtension(name, newExtension));
    }
  }
  if (OnTypeChange) OnTypeChange(this);
}

}  // namespace tessik

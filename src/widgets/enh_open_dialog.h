#pragma once
// TEnhOpenDialog: the program's file dialog, Qt's own (not the desktop's)
// file dialog with a panel below its standard controls, and the rule that
// rewrites the extension in the file-name field when the user picks another
// file type (AutoExtChange).
//
// Texts shown to the user (Filter, Title, DefaultExt) are CP932; FileName and
// InitialDir are native paths (UTF-8).

#include "widgets/widget_events.h"

#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

class QLineEdit;
class QWidget;

namespace tessik {

enum TOpenOption : unsigned {
  ofReadOnly = 1u << 0,
  ofOverwritePrompt = 1u << 1,  // a save asks before replacing a file
  ofHideReadOnly = 1u << 2,
  ofNoChangeDir = 1u << 3,
  ofFileMustExist = 1u << 4,   // only an existing file can be chosen
  ofEnableSizing = 1u << 5,    // the dialog has a size grip
  ofOldStyleDialog = 1u << 6,  // the plain dialog, without the panel
};
using TOpenOptions = unsigned;

class TEnhOpenDialog : public QObject {
  Q_OBJECT

 public:
  explicit TEnhOpenDialog(QObject* owner = nullptr);
  ~TEnhOpenDialog() override;

  const std::string& DefaultExt() const { return defaultExt_; }
  // Takes effect at once on a dialog that is on screen.
  void SetDefaultExt(std::string cp932);
  // While the dialog is on screen: the path of the item selected in it; in
  // OnCanClose, the file the dialog would close with.
  std::string FileName() const;
  void SetFileName(std::string path) { fileName_ = std::move(path); }
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string cp932) { filter_ = std::move(cp932); }
  // 1-based; kept up to date while the user changes the type.
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int value) { filterIndex_ = value; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(std::string path) { initialDir_ = std::move(path); }
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions value) { options_ = value; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string cp932) { title_ = std::move(cp932); }
  bool AutoExtChange() const { return autoExtChange_; }
  void SetAutoExtChange(bool value) { autoExtChange_ = value; }

  // Runs the dialog modally; true when the user confirmed a file name, which
  // FileName then gives.
  bool Execute(QWidget* parent = nullptr);

  // While the dialog is on screen (null otherwise).
  QFileDialog* Dialog() const { return dialog_; }
  QWidget* Panel() const { return panel_; }

  TNotifyEvent OnShow;
  TNotifyEvent OnClose;
  TNotifyEvent OnFolderChange;
  TNotifyEvent OnSelectionChange;
  // After every change of the file type, with FilterIndex already the new one.
  TNotifyEvent OnTypeChange;
  // Before the dialog closes with a file (FileName gives it): clearing
  // canClose keeps it open. Not asked for a folder, which is entered.
  std::function<void(QObject* sender, bool& canClose)> OnCanClose;

 protected:
  // A save dialog runs in save mode.
  virtual bool SaveMode() const { return false; }
  // The dialog is shown: the panel is built below the standard controls.
  virtual void DoShow();
  // The dialog is closing: the panel goes.
  virtual void DoClose();
  virtual void DoSelectionChange();
  // The type-change rule, then OnTypeChange.
  virtual void DoTypeChange();

  // The path of the item selected in the dialog: the selected folder when
  // only folders are selected, else the dialog's folder joined with the text
  // of the file-name field (the folder alone when the field is empty).
  QString CurrentPath() const;
  QLineEdit* NameField() const;
  // Whether the chosen file type lists the file (any file, without types).
  bool ListsFile(const QString& path) const;

 private:
  void Configure(QFileDialog& dialog);
  void Connect(QFileDialog& dialog);

  std::string defaultExt_;
  std::string fileName_;
  std::string filter_;
  int filterIndex_ = 1;
  std::string initialDir_;
  TOpenOptions options_ = ofHideReadOnly | ofEnableSizing;
  std::string title_;
  bool autoExtChange_ = false;

  QString nameBeforeTypeChange_;
  QString closingName_;
  QPointer<QFileDialog> dialog_;
  QPointer<QWidget> panel_;
};

}  // namespace tessik

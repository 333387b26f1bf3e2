#pragma once
// The detail information window: which log, which room, and the report of
// its analysis, every line of it in view at once. Created once and reused;
// shown modally, closed with OK, Enter or Esc.

#include <QDialog>
#include <QPointer>

#include <string>
#include <vector>

#include "widgets/path_label.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace tessik {

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);

  // The file field and the room field get a blank and the text; the report
  // area is cleared and gets the report lines (CP932), one per line.
  void Fill(const QString& filePath, const QString& roomName, const std::vector<std::string>& reportLines);

  // The file field shows the end of a long path; its tooltip, the whole.
  TPathLabel* StaticText1() const { return staticText1_; }
  QLabel* StaticText2() const { return staticText2_; }
  QTextEdit* Memo1() const { return memo1_; }
  QPushButton* BitBtn1() const { return bitBtn1_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormShow();
  // The report's lines as close as they must be for all of them to show.
  void FitLines();

  QPointer<QWidget> hintTarget_;  // the main window, whatever window owns this one
  TPathLabel* staticText1_ = nullptr;
  QLabel* staticText2_ = nullptr;
  QTextEdit* memo1_ = nullptr;
  QPushButton* bitBtn1_ = nullptr;
};

}  // namespace tessik

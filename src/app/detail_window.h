#pragma once
// The detail information window: which log, which room, and the report of
// its analysis. Created once and reused; shown modally, closed with OK.

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tessik {

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);

  // The file field and the room field get a blank and the text; the report
  // area is cleared and gets the report lines (CP932), one per line.
  void Fill(const QString& filePath, const QString& roomName, const std::vector<std::string>& reportLines);

  QLabel* StaticText1() const { return staticText1_; }
  QLabel* StaticText2() const { return staticText2_; }
  QPlainTextEdit* Memo1() const { return memo1_; }
  QPushButton* BitBtn1() const { return bitBtn1_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormShow();

  QLabel* staticText1_ = nullptr;
  QLabel* staticText2_ = nullptr;
  QPlainTextEdit* memo1_ = nullptr;
  QPushButton* bitBtn1_ = nullptr;
};

}  // namespace tessik

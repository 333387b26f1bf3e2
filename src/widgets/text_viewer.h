#pragma once
// TTextViewer: a plain read-only window that shows a text file whole, for
// where the desktop has no application for it. UTF-8 is shown as UTF-8 and
// anything else as Shift-JIS, in the face the owner gives (a fixed-pitch one
// keeps the columns of the program's texts); Esc closes it.

#include <QDialog>
#include <QFont>
#include <QString>

class QPlainTextEdit;

namespace tessik {

class TTextViewer : public QDialog {
  Q_OBJECT

 public:
  explicit TTextViewer(const QFont& face, QWidget* parent = nullptr);

  // Shows the file; false, with the reason in `error`, when it cannot be read.
  bool Open(const QString& path, QString& error);

  QPlainTextEdit* Pane() const { return pane_; }

 private:
  QPlainTextEdit* pane_ = nullptr;
};

}  // namespace tessik

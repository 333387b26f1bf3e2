#pragma once
// Prompts answered from a script, for tests and for the screenshot tool: no
// box ever appears. Every prompt is written to a log, one line each:
//   "beep:default" / "beep:exclamation" / "beep:question"
//   "message:<text>"   "error:<text>"   "confirm:<title>:<text>"   "replace:<title>:<text>"
//   "browse:<title>"   "open-dialog:<folder>"   "open:<path>"

#include <QStringList>

#include <deque>
#include <functional>

#include "app/app_prompts.h"

namespace tessik {

class ScriptedPrompts final : public AppPrompts {
 public:
  // Answers, used in the order given. With none left a browse or an open
  // dialog is cancelled and a confirmation answered "いいえ".
  void AnswerFolder(const QString& folder) { folders_.push_back(folder); }
  void AnswerConfirmation(bool yes) { confirmations_.push_back(yes); }
  // Answers to the question before a file is replaced; with none left, "いいえ".
  void AnswerReplace(bool yes) { replaces_.push_back(yes); }
  void AnswerOpenDialog(const QString& file) { openFiles_.push_back(file); }
  // Runs while the open dialog would be open (a test may act on the dialog).
  void WhileOpenDialog(std::function<void(QFileDialog&)> action) { whileOpen_ = std::move(action); }
  // Answers the reports' save dialogs; without it every save is cancelled.
  void AnswerSaveDialogs(std::function<bool(TTextSaveDialog&)> answer) { saveAnswer_ = std::move(answer); }

  const QStringList& Log() const { return log_; }
  // The folder each browse opened at, in order.
  const QStringList& BrowseStarts() const { return browseStarts_; }
  void ClearLog() { log_.clear(); }

  void Beep(Sound sound) override;
  void ShowMessage(const QString& text) override;
  void ShowError(const QString& text) override;
  bool ConfirmWarning(const QString& title, const QString& text) override;
  bool ConfirmReplace(const QString& title, const QString& text) override;
  QString BrowseForFolder(const QString& title, const QString& startFolder) override;
  QString RunOpenDialog(QFileDialog& dialog) override;
  bool RunSaveDialog(TTextSaveDialog& dialog, QWidget* parent) override;
  void OpenWithDesktop(const QString& path) override;

 private:
  QStringList log_;
  QStringList browseStarts_;
  std::deque<QString> folders_;
  std::deque<bool> confirmations_;
  std::deque<bool> replaces_;
  std::deque<QString> openFiles_;
  std::function<void(QFileDialog&)> whileOpen_;
  std::function<bool(TTextSaveDialog&)> saveAnswer_;
};

}  // namespace tessik

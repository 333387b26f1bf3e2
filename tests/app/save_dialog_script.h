#pragma once
// Answers the reports' save dialogs from a script instead of a modal dialog,
// keeping for each run the dialog, the folder it would open in and its type
// settings. An empty answer, or none left, is a cancel. An answer that the
// dialog's owner turns down keeps the dialog open, as on screen: the next
// answer is given in the same run.

#include <deque>
#include <string>
#include <vector>

#include "support/scripted_prompts.h"
#include "widgets/text_open_dialog.h"

namespace tessik::testing {

struct SaveDialogRun {
  std::string dialogName;
  std::string startFolder;
  std::string defaultExt;
  std::string filter;
  bool autoExtChange = true;
  bool preview = false;
};

class SaveDialogScript {
 public:
  explicit SaveDialogScript(ScriptedPrompts& prompts) : prompts_(prompts) {
    prompts_.AnswerSaveDialogs([this](TTextSaveDialog& dialog) { return Run(dialog); });
  }
  ~SaveDialogScript() { prompts_.AnswerSaveDialogs({}); }
  SaveDialogScript(const SaveDialogScript&) = delete;
  SaveDialogScript& operator=(const SaveDialogScript&) = delete;

  void Answer(std::string nativePath) { answers_.push_back(std::move(nativePath)); }
  const std::vector<SaveDialogRun>& Runs() const { return runs_; }

 private:
  bool Run(TTextSaveDialog& dialog) {
    runs_.push_back({dialog.objectName().toStdString(), dialog.InitialDir(), dialog.DefaultExt(), dialog.Filter(),
                     dialog.AutoExtChange(), dialog.Preview()});
    const std::string before = dialog.FileName();
    while (!answers_.empty()) {
      std::string answer = answers_.front();
      answers_.pop_front();
      if (answer.empty()) break;
      dialog.SetFileName(answer);
      bool canClose = true;
      if (dialog.OnCanClose) dialog.OnCanClose(&dialog, canClose);
      if (canClose) return true;
    }
    dialog.SetFileName(before);
    return false;
  }

  ScriptedPrompts& prompts_;
  std::deque<std::string> answers_;
  std::vector<SaveDialogRun> runs_;
};

}  // namespace tessik::testing

#pragma once
// The user of the core's prompts, answered from a script: the notifier's
// sounds and messages and the folder browser, each written to one log in
// the order they come, as the window tests' scripted prompts write theirs:
//   "beep:default" / "beep:exclamation" / "beep:question"
//   "message:<text>"   "browse:<title>"   (texts in UTF-8)

#include <deque>
#include <string>
#include <vector>

#include "platform/services.h"

namespace tessik::testing {

class ScriptedUser final : public Notifier, public FolderBrowser {
 public:
  // The browser's answers (native folders), used in the order given; with
  // none left a browse is cancelled.
  void AnswerFolder(std::string folder) { folders_.push_back(std::move(folder)); }

  const std::vector<std::string>& Log() const { return log_; }
  // The folder each browse opened at, in order.
  const std::vector<std::string>& BrowseStarts() const { return browseStarts_; }
  void ClearLog() { log_.clear(); }

  void Beep(Sound sound) override;
  void ShowMessage(std::string_view cp932Text) override;
  std::string BrowseForFolder(std::string_view cp932Title, const std::string& startFolder) override;

 private:
  std::vector<std::string> log_;
  std::vector<std::string> browseStarts_;
  std::deque<std::string> folders_;
};

}  // namespace tessik::testing

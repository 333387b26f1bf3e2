#include "support/scripted_prompts.h"

#include <QFileDialog>

#include "widgets/text_open_dialog.h"

namespace tessik {
namespace {

template <typename T>
T TakeFirst(std::deque<T>& answers, T none) {
  if (answers.empty()) return none;
  T answer = answers.front();
  answers.pop_front();
  return answer;
}

QString SoundName(Sound sound) {
  switch (sound) {
    case Sound::Exclamation: return QStringLiteral("exclamation");
    case Sound::Question: return QStringLiteral("question");
    case Sound::Default: break;
  }
  return QStringLiteral("default");
}

}  // namespace

void ScriptedPrompts::Beep(Sound sound) { log_ << QStringLiteral("beep:") + SoundName(sound); }

void ScriptedPrompts::ShowMessage(const QString& text) { log_ << QStringLiteral("message:") + text; }

void ScriptedPrompts::ShowError(const QString& text) { log_ << QStringLiteral("error:") + text; }

bool ScriptedPrompts::ConfirmWarning(const QString& title, const QString& text) {
  log_ << QStringLiteral("confirm:%1:%2").arg(title, text);
  return TakeFirst(confirmations_, false);
}

bool ScriptedPrompts::ConfirmReplace(const QString& title, const QString& text) {
  log_ << QStringLiteral("replace:%1:%2").arg(title, text);
  return TakeFirst(replaces_, false);
}

QString ScriptedPrompts::BrowseForFolder(const QString& title, const QString& startFolder) {
  log_ << QStringLiteral("browse:") + title;
  browseStarts_ << startFolder;
  return TakeFirst(folders_, QString());
}

QString ScriptedPrompts::RunOpenDialog(QFileDialog& dialog) {
  log_ << QStringLiteral("open-dialog:") + dialog.directory().absolutePath();
  if (whileOpen_) whileOpen_(dialog);
  return TakeFirst(openFiles_, QString());
}

bool ScriptedPrompts::RunSaveDialog(TTextSaveDialog& dialog, QWidget*) { return saveAnswer_ && saveAnswer_(dialog); }

void ScriptedPrompts::OpenWithDesktop(const QString& path) { log_ << QStringLiteral("open:") + path; }

}  // namespace tessik

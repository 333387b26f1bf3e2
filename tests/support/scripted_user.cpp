#include "support/scripted_user.h"

#include "text/codec.h"

namespace tessik::testing {

void ScriptedUser::Beep(Sound sound) {
  switch (sound) {
    case Sound::Default: log_.push_back("beep:default"); break;
    case Sound::Exclamation: log_.push_back("beep:exclamation"); break;
    case Sound::Question: log_.push_back("beep:question"); break;
  }
}

void ScriptedUser::ShowMessage(std::string_view cp932Text) { log_.push_back("message:" + Cp932ToUtf8(cp932Text)); }

std::string ScriptedUser::BrowseForFolder(std::string_view cp932Title, const std::string& startFolder) {
  log_.push_back("browse:" + Cp932ToUtf8(cp932Title));
  browseStarts_.push_back(startFolder);
  if (folders_.empty()) return {};
  std::string folder = std::move(folders_.front());
  folders_.pop_front();
  return folder;
}

}  // namespace tessik::testing

#include "hoststore/forum_names.h"

#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {

std::optional<std::string> FindForumName(const std::vector<std::string>& flistLines, std::string_view goCommand) {
  for (const auto& line : flistLines)
    if (FlistLineNamesForum(line, goCommand)) return ForumNameFromFlistLine(line);
  return std::nullopt;
}

bool FlistLineNamesForum(std::string_view line, std::string_view goCommand) {
  return FlistForumKey(goCommand).NamedBy(line);
}

FlistForumKey::FlistForumKey(std::string_view goCommand) {
  static const std::string kFullWidthParenthesis = Sjis("）");
  const std::string key(goCommand);
  keys_ = {key + " ", key + kFullWidthParenthesis, key + ")"};
}

bool FlistForumKey::NamedBy(std::string_view line) const {
  for (const std::string& key : keys_)
    if (line.find(key) != std::string_view::npos) return true;
  return false;
}

std::string ForumNameFromFlistLine(std::string_view line) {
  std::string_view name = TrimControls(line);
  size_t marker = name.find("nifty:");
  if (marker == std::string_view::npos) marker = name.find("Nifty:");
  return std::string(name.substr(0, marker));
}

}  // namespace tessik

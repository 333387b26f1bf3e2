#pragma once
// Forum names from the host's forum list file FLIST.DAT: the first line that
// holds the GoCommand followed by a blank, "）" or ")" names the forum.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessik {

// The name that the first matching line gives, or nothing when no line matches.
std::optional<std::string> FindForumName(const std::vector<std::string>& flistLines, std::string_view goCommand);

// True when the line holds the GoCommand followed by " ", "）" or ")" (a
// plain byte search, exact in letter case, anywhere in the line).
bool FlistLineNamesForum(std::string_view line, std::string_view goCommand);

// The same test made once for a GoCommand, for many lines.
class FlistForumKey {
 public:
  explicit FlistForumKey(std::string_view goCommand);
  bool NamedBy(std::string_view line) const;

 private:
  std::array<std::string, 3> keys_;  // the GoCommand and each of its followers
};

// The line without leading and trailing bytes 0 to 32, cut before "nifty:"
// (or, only when that is absent, "Nifty:").
std::string ForumNameFromFlistLine(std::string_view line);

}  // namespace tessik

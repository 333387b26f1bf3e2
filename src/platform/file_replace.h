#pragma once
// Writing a file of this program's own (a report, the settings file) so that
// no failure costs the old file: the new bytes go to a temporary file in the
// same folder, which is flushed and then renamed over the old one, and on any
// failure the temporary file is removed. A symbolic link is followed: the
// file it names is replaced, beside itself, and the link stays. The old
// file's permissions are kept. A device or a pipe named as the file is
// written directly, as there is nothing to replace.

#include <string>
#include <string_view>

namespace tessik {

// How a file that has other names (hard links) is written: replaced, so that
// the other names keep the old bytes; or written in place, so that they see
// the new ones (then with room reserved first, and the old bytes written back
// when writing fails).
enum class HardLinks { kSplit, kKeep };

// Throws Error with the system's text and `path` when the file cannot be
// written; a file that could not be opened for writing is not replaced
// either. The old file is then as it was.
void ReplaceFile(const std::string& path, std::string_view bytes, HardLinks links = HardLinks::kSplit);

// Throws Error, as ReplaceFile would, when `path` cannot be written now: a
// folder, a file this process may not write, a folder that is not there or
// takes no new file, a name too long. The temporary file that ReplaceFile
// would create is created and removed again, so the answer is the one the
// system gives, not a guess. True when there is a file that the write would
// replace, false for a new file.
bool CheckReplaceable(const std::string& path);

// The file that `path` names once its symbolic links are followed (relative
// targets against the link's folder); `path` itself when it is no link. A
// link to nothing gives the name it points at.
std::string FollowLinks(const std::string& path);

}  // namespace tessik

#pragma once
// Shell shortcut files (.lnk): the start-menu shortcut through which the
// host is found. Every field is read within the file's bytes.

#include <string>

#include "platform/services.h"

namespace tessik {

// The path that a shortcut file's target has, in UTF-8: its local path (base
// path with the common path suffix), else its network path, else the path its
// target ID list spells out (drive and long names). Empty for an
// installer-advertised shortcut (whose target is found only when it runs), a
// target that is no file path, and a file that cannot be read or is damaged.
// The shortcut's ANSI strings are read in code page `ansiCodePage`: the file
// does not record the one it was written in.
std::string ReadShortcutTarget(const std::string& shortcutPath, int ansiCodePage = 932);

// Shortcuts as the host's users' machines write them: code page 932.
class LnkShortcutResolver final : public ShortcutResolver {
 public:
  // The target as a Windows path in CP932 ("?" for a character CP932 lacks), or empty.
  std::string Resolve(const std::string& shortcutPath) const override;
};

}  // namespace tessik

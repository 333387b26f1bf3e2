#pragma once
// Folders the user names rather than the host: a host folder chosen by hand,
// whose Global.Dat may sit inside another Wine prefix, and the personal log
// folder's text, which may be a folder of this machine or a path the host
// would write.

#include <string>

#include "hoststore/log_folder.h"
#include "platform/services.h"

namespace tessik {

// Reads Global.Dat of a host folder chosen by hand (native, ending "/"). A
// host inside a Wine prefix has its stored path mapped through that prefix's
// drives, whichever prefix the start-up search looked in.
LogFolderResult ReadChosenHostLogFolder(const Platform& platform, const std::string& hostFolder);

// The folder that the personal log folder's text names, ending with "/": a
// folder of this machine, or one the host would write as "D:\LOG" (a
// settings file from the host's own machine keeps such paths). Empty when
// it names no existing folder. The text is UTF-8, as typed.
std::string PersonalLogFolder(const Platform& platform, const std::string& text);

}  // namespace tessik

#pragma once
// The shared log folder that the host names in its data file Global.Dat: a
// length byte at offset 2 and up to 255 bytes of path from offset 3.

#include <string>
#include <string_view>

#include "platform/services.h"

namespace tessik {

struct LogFolderResult {
  std::string logFolder;          // native, ending with "/", or empty
  bool globalDatMissing = false;  // the user has been told; the caller empties the forum list
};

// Reads Global.Dat in the host folder (a native folder; the name is found
// without regard to case). A missing file beeps and shows the host's
// message. A stored path that is empty or names no existing folder gives an
// empty folder without a message. A Global.Dat that is there and cannot be
// read throws Error naming it and the system's reason.
LogFolderResult ReadLogFolder(const Platform& platform, const std::string& hostFolder);

// The path text stored in Global.Dat's bytes: at most L bytes (byte 2) from
// offset 3, as many as there are, ending at a zero byte.
std::string StoredLogFolderText(std::string_view globalDatBytes);

// The stored path as a native folder ending with "/", or empty when it maps
// to nothing. A text starting with "/" is already a path of this machine;
// anything else is a host path.
std::string LogFolderFromStoredText(const HostPathMapper& paths, std::string_view storedText);

}  // namespace tessik

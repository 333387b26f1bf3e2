#pragma once
// The forum list of a log folder: every forum folder and PATIO folder that
// holds conference-room logs, named from the host's FLIST.DAT.

#include <string>
#include <vector>

#include "hoststore/forum_entry.h"
#include "platform/file_system.h"

namespace tessik {

// Forums in listing order, then PATIOs in listing order. When the host
// folder holds FLIST.DAT the forums are named from it and the whole list is
// sorted; otherwise the list stays in that order. An empty log folder gives
// an empty list (the caller then keeps its list as it is); so does a log
// folder that is not there. Only reads; a log folder or PATIO folder that is
// there and cannot be listed, and an FLIST.DAT that cannot be read, throw
// Error.
std::vector<ForumEntry> ScanForums(const FileSystem& files, const std::string& logFolder, const std::string& hostFolder,
                                   bool ascending);

}  // namespace tessik

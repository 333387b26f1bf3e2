#pragma once
// The host folder and log folder a command works on, from the command line:
//   --host DIR        the host folder; the log folder from its Global.Dat
//   --log-folder DIR  the log folder (with --host, FLIST.DAT still comes from
//                     the host folder; without it there is none)
//   neither           the host found on this machine, then its Global.Dat

#include <string>

#include "cli/command_context.h"

namespace tessik {

struct StoreFolders {
  std::string hostFolder;  // native, ending with "/", or empty
  std::string logFolder;   // native, ending with "/"
};

// Throws Error (or AlreadyReported) when no log folder is found.
StoreFolders FindStoreFolders(const CommandContext& context);

}  // namespace tessik

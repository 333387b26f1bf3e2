#pragma once
// The program's model, opened on the store the command line names:
//   --host DIR        the host folder, as the host browse takes it: the log
//                     folder from its Global.Dat (through the drives of a
//                     Wine prefix holding it)
//   --log-folder DIR  the personal log folder (with --host, FLIST.DAT still
//                     comes from the host folder; without it there is none)
//   neither           start-up's search of this machine, then Global.Dat

#include <memory>

#include "cli/command_context.h"
#include "model/program_model.h"

namespace tessik {

// Throws Error (or AlreadyReported) when no log folder is found, and Error
// when the file of -o lies in the host's folder or a log folder: the program
// only reads those.
std::unique_ptr<ProgramModel> OpenStore(const CommandContext& context);

}  // namespace tessik

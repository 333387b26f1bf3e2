#pragma once
// Where a subcommand's lines go: with -o FILE, the file exactly as the window
// program saves it (Shift-JIS, CR LF); otherwise standard output in UTF-8, one
// line a line.

#include <string>
#include <vector>

#include "cli/command_context.h"
#include "reports/progress.h"

namespace tessik {

void EmitLines(const CommandContext& context, const std::vector<std::string>& cp932Lines);

// Progress of a long collection on standard error, only when it is a terminal.
ProgressCallback TerminalProgress();

}  // namespace tessik

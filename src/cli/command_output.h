#pragma once
// Where a subcommand's lines go: with -o FILE, the file exactly as the window
// program saves it (Shift-JIS, CR LF); otherwise standard output in UTF-8, one
// line a line. An export (CSV, JSON, SVG) goes there byte for byte.

#include <string>
#include <vector>

#include "cli/command_context.h"
#include "model/command_check.h"
#include "reports/progress.h"
#include "text/codec.h"

namespace tessik {

// On a terminal every control character is escaped, so that a name holding a
// line break cannot split its line; `unknown` tells how bytes that are not
// Shift-JIS show (escaped where a name shown is to be typed back).
void EmitLines(const CommandContext& context, const std::vector<std::string>& cp932Lines,
               UnknownBytes unknown = UnknownBytes::kReplaced);
// Bytes that are already in their final form, written as they are.
void EmitBytes(const CommandContext& context, const std::string& bytes);

// True when the command goes ahead. A stop with a message is a failure with
// that message (Error); a stop without one ends the command with nothing to
// say.
bool GoesAhead(const CommandCheck& check);

// Progress of a long collection on standard error, only when it is a terminal.
ProgressCallback TerminalProgress();

}  // namespace tessik

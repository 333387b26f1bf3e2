#pragma once
// The host's small text files (FLIST.DAT, MES.LOG, ARLIST.DAT, an installer's
// log) as lines: CR LF, LF or CR ends a line, and a zero byte ends the text.
// Room logs are read with their own rule (see platform/log_lines.h).

#include <string>
#include <string_view>
#include <vector>

namespace tessik {

std::vector<std::string> SplitTextLines(std::string_view content);

// The same cut for the program's own settings file, where a zero byte is a
// byte like any other: every byte of the text is in a line.
std::vector<std::string> SplitEveryLine(std::string_view content);

}  // namespace tessik

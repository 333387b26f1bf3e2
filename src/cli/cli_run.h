#pragma once
// tessik-cli as a function: exit status 0 on success, 1 on a failure (the
// program's message on the error stream, UTF-8), 2 on a usage error (the
// message and the usage).

#include <ostream>
#include <string>
#include <vector>

namespace tessik {

int RunCli(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

std::string UsageText();

}  // namespace tessik

#pragma once
// tessik-cli as a function: exit status 0 on success, 1 on a failure (the
// program's message on the error stream, UTF-8), 2 on a usage error (the
// message and the usage), 130 when `stop` ends it (nothing is written to the
// -o file then).

#include <ostream>
#include <stop_token>
#include <string>
#include <vector>

namespace tessik {

int RunCli(const std::vector<std::string>& words, std::ostream& out, std::ostream& err, std::stop_token stop = {});

std::string UsageText();

}  // namespace tessik

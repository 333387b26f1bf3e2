#pragma once
// Progress of a long collection: a status text (CP932) and logs done of logs
// to do, for the window's status bar or a terminal.

#include <cstddef>
#include <functional>
#include <string>

namespace tessik {

struct Progress {
  std::string status;
  size_t done = 0;
  size_t total = 0;
};

using ProgressCallback = std::function<void(const Progress&)>;

}  // namespace tessik

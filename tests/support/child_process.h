#pragma once
// Code run in a child process, so that what it changes of the process (the
// user it runs as, a bound on file sizes) stays there. With a bound, a write
// fails half-way as on a full disk (EFBIG), without needing a full disk.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessik::testing {

// Runs `write` in a child process that can write no file past
// `fileSizeLimit` bytes. The text of the Error it threw, or empty when it
// threw none.
std::string ErrorInChild(const std::function<void()>& write, size_t fileSizeLimit = SIZE_MAX);

// Runs body(0) to body(count - 1) in as many child processes at once: each
// starts when all have been made. Their exit codes in that order (-1: a
// child that ended otherwise); a body that throws ends its child with 3.
std::vector<int> ExitCodesOfChildren(size_t count, const std::function<int(size_t)>& body);

// The names in a folder (not its path), in name order.
std::vector<std::string> NamesIn(const std::string& folder);

}  // namespace tessik::testing

#pragma once
// Errors that no handler expects (a file that cannot be read, an invalid date
// in a log): they end the current command and reach the program's general
// error handler, which shows the text. The text is CP932, like every text of
// the core.

#include <stdexcept>
#include <string>
#include <string_view>

namespace tessik {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& cp932Message) : std::runtime_error(cp932Message) {}
};

// The system's error text for errno `err`, then the file's path.
[[noreturn]] void ThrowFileError(int err, std::string_view nativePath);

}  // namespace tessik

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

// The file's path and why it failed, in Japanese: the common errno values in
// the program's own words, any other with the system's text in parentheses.
std::string FileErrorText(int err, std::string_view nativePath);

// Throws Error with FileErrorText.
[[noreturn]] void ThrowFileError(int err, std::string_view nativePath);

// The same after what the program could not do (CP932).
[[noreturn]] void ThrowFileError(std::string_view cp932What, int err, std::string_view nativePath);

}  // namespace tessik

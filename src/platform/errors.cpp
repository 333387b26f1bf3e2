#include "platform/errors.h"

#include <cstring>

#include "text/codec.h"

namespace tessik {

[[noreturn]] void ThrowFileError(int err, std::string_view nativePath) {
  char buffer[256];
  const char* text = strerror_r(err, buffer, sizeof buffer);
  throw Error(Utf8ToCp932(std::string(text)) + ": " + DiskNameToCp932(nativePath));
}

}  // namespace tessik

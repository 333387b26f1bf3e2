#include "support/fake_platform.h"

#include <sys/stat.h>

#include "text/codec.h"
#include "text/dbcs.h"

namespace tessik::testing {

std::string FakeRegistry::ReadText(RegistryRoot root, std::string_view key, std::string_view valueName) const {
  auto found = values_.find({root, std::string(key), std::string(valueName)});
  return found == values_.end() ? std::string() : found->second;
}

std::string FakeShortcuts::Resolve(const std::string& shortcutPath) const {
  auto found = targets_.find(shortcutPath);
  return found == targets_.end() ? std::string() : found->second;
}

std::string DriveCPaths::ToNative(std::string_view hostPath) const {
  std::string native;
  if (!hostPath.empty() && hostPath.front() == '/') {
    native = Cp932ToUtf8(hostPath);
  } else {
    if (hostPath.size() < 3 || hostPath.substr(0, 3) != "C:\\") return {};
    std::string rest(hostPath.substr(3));
    for (size_t at = FindFirstSingleByteOf(rest, "\\"); at != std::string::npos;
         at = FindFirstSingleByteOf(rest, "\\", at + 1))
      rest[at] = '/';
    native = driveC_ + Cp932ToUtf8(rest);
  }
  struct stat st {};
  return ::stat(native.c_str(), &st) == 0 ? native : std::string();
}

}  // namespace tessik::testing

#include "platform/linux_services.h"

#include <cstdio>

#include "text/codec.h"

namespace tessik {

void ConsoleNotifier::ShowMessage(std::string_view cp932Text) {
  std::string text = Cp932ToUtf8(cp932Text);
  std::fprintf(stderr, "%s\n", text.c_str());
}

std::string NativePathsOnly::ToNative(std::string_view hostPath) const {
  if (hostPath.empty() || hostPath.front() != '/') return {};
  return Cp932ToUtf8(hostPath);
}

}  // namespace tessik

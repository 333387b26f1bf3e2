#include "support/slow_file_system.h"

#include <thread>

#include "text/text_compare.h"

namespace tessik::testing {

std::optional<DirEntry> SlowFileSystem::Stat(const std::string& path) const {
  const std::string name = UpperAscii(std::string(BaseName(path)));
  if (name.starts_with("MES_") || name.starts_with("AR_")) {
    auto wait = waits_.find(path);
    std::this_thread::sleep_for(wait != waits_.end() ? wait->second : perLog_);
  }
  return base_.Stat(path);
}

}  // namespace tessik::testing

#pragma once
// This machine's file system made slow on purpose: every look at a room log
// ("MES_" or "AR_" in its name) waits a while first, as a log on a slow disk
// would; a log's wait can be set apart from the others, so that threads
// finish logs out of order. Safe to use from many threads.

#include <chrono>
#include <map>
#include <string>

#include "platform/file_system.h"

namespace tessik::testing {

class SlowFileSystem final : public FileSystem {
 public:
  explicit SlowFileSystem(std::chrono::microseconds perLog, const FileSystem& base = LocalFileSystem())
      : base_(base), perLog_(perLog) {}

  // The wait for the log at that path instead of the common one (set before use).
  void SetWait(const std::string& path, std::chrono::microseconds wait) { waits_[path] = wait; }

  std::vector<DirEntry> ListFolder(const std::string& folder) const override { return base_.ListFolder(folder); }
  std::optional<DirEntry> Stat(const std::string& path) const override;
  int64_t ClusterSize(const std::string& path) const override { return base_.ClusterSize(path); }

 private:
  const FileSystem& base_;
  std::chrono::microseconds perLog_;
  std::map<std::string, std::chrono::microseconds> waits_;
};

}  // namespace tessik::testing

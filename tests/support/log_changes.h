#pragma once
// A log that the host changes while Tessik reads it: appended to, cut short,
// or replaced by a new file renamed over it, in the middle of a reading.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "roomlogs/log_lines.h"
#include "support/temp_dir.h"

namespace tessik::testing {

inline void AppendBytes(const std::string& path, std::string_view bytes) {
  FILE* file = std::fopen(path.c_str(), "ab");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

inline void CutShort(const std::string& path, int64_t size) { ASSERT_EQ(::truncate(path.c_str(), size), 0) << path; }

// As the host compacts a log: the new one written beside it and renamed over it.
inline void ReplaceByRename(const std::string& path, std::string_view bytes) {
  WriteBytes(path + ".new", bytes);
  ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0) << path;
}

// While it lives, `change` is made to the log at `path` in the middle of
// `times` readings of it: at the first read at or past `at` bytes after a
// read of the log's first bytes.
class ChangeInMidRead {
 public:
  ChangeInMidRead(std::string path, int64_t at, int times, std::function<void()> change)
      : path_(std::move(path)), at_(at), times_(times), change_(std::move(change)) {
    SetLogReadHookForTesting([this](const std::string& log, int64_t offset) { BeforeRead(log, offset); });
  }
  ~ChangeInMidRead() { SetLogReadHookForTesting({}); }
  ChangeInMidRead(const ChangeInMidRead&) = delete;
  ChangeInMidRead& operator=(const ChangeInMidRead&) = delete;

  int Changes() const {
    std::lock_guard lock(mutex_);
    return changes_;
  }

 private:
  void BeforeRead(const std::string& path, int64_t offset) {
    if (path != path_) return;
    std::lock_guard lock(mutex_);
    if (offset == 0) {
      started_ = true;
    } else if (started_ && offset >= at_ && changes_ < times_) {
      started_ = false;
      ++changes_;
      change_();
    }
  }

  const std::string path_;
  const int64_t at_;
  const int times_;
  const std::function<void()> change_;
  mutable std::mutex mutex_;
  bool started_ = false;
  int changes_ = 0;
};

}  // namespace tessik::testing

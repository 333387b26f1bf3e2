#pragma once
// What tells one state of a file from another.

#include <cstdint>

#include "platform/date_time.h"

namespace tessik {

// The file (device and inode, or volume and file number), its size, and its
// last modification and change times to the nanosecond. Any write changes at
// least one of them.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedNs = 0;  // since 1970, UTC
  int64_t changedNs = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The last modification time of the file in that state, as a folder listing
// shows it: local time, even seconds.
inline DateTime ModifiedTimeOf(const FileIdentity& identity) {
  constexpr int64_t kSecond = 1'000'000'000;
  const int64_t ns = identity.modifiedNs;
  return FileTimeFromUnix(static_cast<std::time_t>(ns / kSecond - (ns % kSecond < 0 ? 1 : 0)));
}

}  // namespace tessik

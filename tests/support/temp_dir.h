#pragma once
// A scratch folder for one test, removed afterwards, and small helpers to
// write files into it with chosen bytes and times.

#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace tessik::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder, ending with "/".
  const std::string& path() const { return path_; }
  // path() + relative.
  std::string operator/(std::string_view relative) const { return path_ + std::string(relative); }

 private:
  std::string path_;
};

// Writes bytes to path, creating its folders.
void WriteBytes(const std::string& path, std::string_view bytes);
// Same, and sets the last-write time (local time).
void WriteBytes(const std::string& path, std::string_view bytes, const DateTime& modified);
void MakeFolder(const std::string& path);
void SetModified(const std::string& path, const DateTime& modified);
std::string ReadBytes(const std::string& path);

// The project's test data: real registry and shortcut files no one on the team wrote.
std::string TestDataFolder();

}  // namespace tessik::testing

#pragma once
// A host file opened for reading only, as it was when it was opened. The
// host may go on writing, renaming or deleting it meanwhile: the open file
// stays readable, and Unchanged() tells at the end whether what was read is
// still the file's state. Its parts may be read by many threads at once
// (positioned reads share no file position). Every call to the system for
// reading a log is in read_only_file.cpp, one such file per system. Failures
// throw Error with the path and the reason.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_identity.h"

namespace tessik {

class ReadOnlyFile {
 public:
  // Opens the ordinary file at path (a pipe or device under its name is
  // refused, never waited on), sharing it with writers, renames and deletes,
  // and takes its state from the open file. Throws Error.
  explicit ReadOnlyFile(const std::string& path);
  // Closes the file.
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // Up to `count` bytes into buffer from where the last Read ended (the
  // start, at first); 0 at the end of the file. One thread at a time. Throws Error.
  size_t Read(char* buffer, size_t count);
  // Up to `count` bytes into buffer from `offset`, fewer only at the end of
  // the file; Read's place stays where it was. Safe from many threads at once.
  // Throws Error.
  size_t ReadAt(int64_t offset, char* buffer, size_t count) const;
  // The same bytes as a string.
  std::string ReadAt(int64_t offset, size_t count) const;

  // The file's state when it was opened, taken from the open file.
  const FileIdentity& identity() const { return identity_; }
  // The size the file had when it was opened.
  int64_t size() const { return identity_.size; }
  // True while both the open file and the file now at its path are in the
  // state taken at the open: false once the file was written to or cut
  // short, or its path was given to another file or removed.
  bool Unchanged() const;
  // The path it was opened by.
  const std::string& path() const { return path_; }

 private:
  intptr_t handle_;  // the system's handle of the open file
  FileIdentity identity_;
  std::string path_;
};

// The whole file at path. Throws Error.
std::string ReadWholeFile(const std::string& path);
// CR LF, LF or CR ends a line; a zero byte ends the text.
std::vector<std::string> ReadTextLines(const std::string& path);

// How many files this process may have open at once; a large number where
// the system sets no such bound.
size_t MostFilesOpenAtOnce();

}  // namespace tessik

#pragma once
// The host's files as this program sees them. Paths on disk ("native" paths)
// are UTF-8 bytes with "/" separators, folders ending with "/". Names are
// looked up the way the host's file system does it: without regard to ASCII
// letter case. Listings come in name order (case-insensitive), whatever the
// order of the folder on disk.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"
#include "platform/file_identity.h"

namespace tessik {

struct DirEntry {
  std::string diskName;  // the name's bytes on disk
  std::string name;      // the name as the program shows and writes it (CP932)
  bool isFolder = false;
  bool isFile = false;  // an ordinary file (not a folder, device, pipe or socket)
  bool hidden = false;  // dot-names on this platform; there are no system files
  int64_t size = 0;
  DateTime modified;  // local time, even seconds
  FileIdentity identity;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Every entry of the folder but "." and "..", in name order; empty when the
  // folder cannot be listed.
  virtual std::vector<DirEntry> ListFolder(const std::string& folder) const = 0;
  // The entries of ListFolder whose names (CP932) `wanted` takes, in name
  // order. A file system that can tell a name before it looks the entry up
  // looks up only those.
  virtual std::vector<DirEntry> ListFolderWhere(const std::string& folder,
                                                const std::function<bool(std::string_view name)>& wanted) const;
  // Whether the folder holds an ordinary file, not hidden, whose name `wanted`
  // takes. A file system that can tell a name before it looks the entry up
  // stops at the first such file.
  virtual bool HasFileWhere(const std::string& folder, const std::function<bool(std::string_view name)>& wanted) const;
  // 0 when the folder can be listed, else the system's reason why not (an
  // errno value: ENOENT for a folder that is not there). A file system that
  // cannot tell says 0.
  virtual int ListingError(const std::string& folder) const;
  // The entry at path (links followed), or nothing.
  virtual std::optional<DirEntry> Stat(const std::string& path) const = 0;
  // The allocation unit of the volume holding path, in bytes; 32768 when unknown.
  virtual int64_t ClusterSize(const std::string& path) const = 0;

  // Entries whose names match a pattern ("?" one character, "*" any run,
  // "*." names without a period), without regard to ASCII case.
  std::vector<DirEntry> List(const std::string& folder, std::string_view pattern) const;
  // Ordinary files only: no folders, devices, pipes or hidden entries.
  std::vector<DirEntry> ListFiles(const std::string& folder, std::string_view pattern) const;
  // The same for the names (CP932) `wanted` takes.
  std::vector<DirEntry> ListFilesWhere(const std::string& folder,
                                       const std::function<bool(std::string_view name)>& wanted) const;
  // Folders only, hidden ones left out.
  std::vector<DirEntry> ListFolders(const std::string& folder, std::string_view pattern) const;
  bool HasFile(const std::string& folder, std::string_view pattern) const;

  // Native path of the entry of folder named `name` (CP932) without regard to
  // ASCII case (an exact match wins); empty when there is none.
  std::string FindEntry(const std::string& folder, std::string_view name) const;
  // The same for an ordinary file.
  std::string FindFile(const std::string& folder, std::string_view name) const;
  // Native path of a relative CP932 path whose parts are separated by "\" or
  // "/" (double-byte aware), each part found as FindEntry does; empty when a
  // part is missing.
  std::string Resolve(const std::string& folder, std::string_view relative) const;
};

// The file system of this machine.
const FileSystem& LocalFileSystem();

bool MatchesPattern(std::string_view cp932Name, std::string_view pattern);

// folder + name, with one "/" between them.
std::string JoinPath(std::string_view folder, std::string_view name);
// path with a trailing "/".
std::string AsFolder(std::string_view path);
// The last part of a native path.
std::string_view BaseName(std::string_view path);

}  // namespace tessik

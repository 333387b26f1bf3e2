#pragma once
// One row of the forum list: a forum (a folder of the log folder, named by
// its GoCommand) or a PATIO (a folder of the log folder's "PATIO" folder).

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tessik {

// GoCommand and Name are what the program shows and writes; two folders
// whose names CP932 cannot tell apart show the same. DiskFolder tells them
// apart: every path is built from it.
struct ForumEntry {
  std::string GoCommand;  // the capitalised folder name, or "PATIO" for a PATIO (CP932)
  std::string Name;       // from FLIST.DAT for a forum, the folder name for a PATIO (CP932)
  bool Checked = false;
  // The folder relative to the log folder as it is on disk (native bytes, "/"
  // between the parts): "fxyz", "PATIO/日記". Empty for an entry that was not
  // read from disk, which is looked up by its relative folder instead.
  std::string DiskFolder = {};
};

bool IsPatio(const ForumEntry& entry);

// The entry's folder relative to the log folder as the program shows and
// writes it: the GoCommand, or "PATIO\" and the name (CP932, "\" as
// separator).
std::string RelativeFolder(const ForumEntry& entry);

// The entry's folder on disk (native, ending "/"), or empty when it is not
// there (any more).
std::string ForumFolderPath(const FileSystem& files, const std::string& logFolder, const ForumEntry& entry);

// Forums by GoCommand, then PATIOs by name, without regard to case; the
// descending order reverses every comparison, so PATIOs lead.
int CompareForumEntries(const ForumEntry& a, const ForumEntry& b, bool ascending);
void SortForumEntries(std::vector<ForumEntry>& entries, bool ascending);

}  // namespace tessik

#pragma once
// One row of the forum list: a forum (a folder of the log folder, named by
// its GoCommand) or a PATIO (a folder of the log folder's "PATIO" folder).

#include <string>
#include <vector>

namespace tessik {

struct ForumEntry {
  std::string GoCommand;  // the capitalised folder name, or "PATIO" for a PATIO (CP932)
  std::string Name;       // from FLIST.DAT for a forum, the folder name for a PATIO (CP932)
  bool Checked = false;
};

bool IsPatio(const ForumEntry& entry);

// The entry's folder relative to the log folder: the GoCommand, or
// "PATIO\" and the name (CP932, "\" as separator).
std::string RelativeFolder(const ForumEntry& entry);

// Forums by GoCommand, then PATIOs by name, without regard to case; the
// descending order reverses every comparison, so PATIOs lead.
int CompareForumEntries(const ForumEntry& a, const ForumEntry& b, bool ascending);
void SortForumEntries(std::vector<ForumEntry>& entries, bool ascending);

}  // namespace tessik

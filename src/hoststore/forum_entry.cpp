#include "hoststore/forum_entry.h"

#include <algorithm>

#include "text/text_compare.h"

namespace tessik {

bool IsPatio(const ForumEntry& entry) { return entry.GoCommand == "PATIO"; }

std::string RelativeFolder(const ForumEntry& entry) {
  return IsPatio(entry) ? "PATIO\\" + entry.Name : entry.GoCommand;
}

std::string ForumFolderPath(const FileSystem& files, const std::string& logFolder, const ForumEntry& entry) {
  std::string path = entry.DiskFolder.empty() ? files.Resolve(logFolder, RelativeFolder(entry))
                                              : JoinPath(logFolder, entry.DiskFolder);
  if (path.empty()) return path;
  auto found = files.Stat(path);
  return found && found->isFolder ? AsFolder(path) : std::string();
}

int CompareForumEntries(const ForumEntry& a, const ForumEntry& b, bool ascending) {
  int order;
  if (IsPatio(a) != IsPatio(b))
    order = IsPatio(a) ? 1 : -1;
  else if (IsPatio(a))
    order = CompareNoCase(a.Name, b.Name);
  else
    order = CompareNoCase(a.GoCommand, b.GoCommand);
  return ascending ? order : -order;
}

void SortForumEntries(std::vector<ForumEntry>& entries, bool ascending) {
  std::stable_sort(entries.begin(), entries.end(), [ascending](const ForumEntry& a, const ForumEntry& b) {
    return CompareForumEntries(a, b, ascending) < 0;
  });
}

}  // namespace tessik

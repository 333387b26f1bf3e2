#include "hoststore/forum_scan.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

#include "hoststore/forum_names.h"
#include "hoststore/host_text.h"
#include "platform/errors.h"
#include "platform/text_file_lines.h"
#include "text/codec.h"

namespace tessik {
namespace {

constexpr std::string_view kRoomLogPattern = "Mes_??.LOG";

// The host's own folders of the log folder, which are never forums.
bool IsHostFolderName(std::string_view goCommand) {
  static constexpr std::array<std::string_view, 11> kNames = {"BBS",   "DAILY", "FLASH",   "FORUM", "HP", "NEW",
                                                              "PATIO", "MAIL",  "PROFILE", ".",     ".."};
  return std::find(kNames.begin(), kNames.end(), goCommand) != kNames.end();
}

bool HoldsRoomLogs(const FileSystem& files, const std::string& parent, const DirEntry& folder) {
  return files.HasFile(AsFolder(JoinPath(parent, folder.diskName)), kRoomLogPattern);
}

// A folder that is not there lists nothing, as it does for the host; one
// that is there and cannot be listed is an error, not an empty list.
void RequireListable(const FileSystem& files, const std::string& folder) {
  static const std::string cannotList = Sjis("フォルダの内容を読み込めません");
  int err = files.ListingError(folder);
  if (err != 0 && err != ENOENT && err != ENOTDIR) ThrowFileError(cannotList, err, folder);
}

void AddForums(const FileSystem& files, const std::string& logFolder, std::vector<ForumEntry>& entries) {
  RequireListable(files, logFolder);
  for (const auto& folder : files.ListFolders(logFolder, "*.")) {
    std::string goCommand = CapitalsOf(folder.name);
    if (IsHostFolderName(goCommand) || !HoldsRoomLogs(files, logFolder, folder)) continue;
    entries.push_back({.GoCommand = goCommand, .Name = {}, .Checked = false, .DiskFolder = folder.diskName});
  }
}

void AddPatios(const FileSystem& files, const std::string& logFolder, std::vector<ForumEntry>& entries) {
  std::string patioFolder = files.FindEntry(logFolder, "PATIO");
  if (patioFolder.empty()) return;
  std::string patioDiskName(BaseName(patioFolder));
  patioFolder = AsFolder(patioFolder);
  RequireListable(files, patioFolder);
  for (const auto& folder : files.ListFolders(patioFolder, "*."))
    if (HoldsRoomLogs(files, patioFolder, folder))
      entries.push_back({.GoCommand = "PATIO",
                         .Name = folder.name,
                         .Checked = false,
                         .DiskFolder = patioDiskName + "/" + folder.diskName});
}

// Each forum takes its name from the first line of FLIST.DAT that names it;
// the file is read line by line until every forum has its line. PATIO
// entries keep their folder names: those build the PATIO's folder.
void NameForums(const std::string& flistPath, std::vector<ForumEntry>& entries) {
  struct Unnamed {
    ForumEntry* entry;
    FlistForumKey key;
  };
  std::vector<Unnamed> unnamed;
  for (auto& entry : entries)
    if (!IsPatio(entry)) unnamed.push_back({&entry, FlistForumKey(entry.GoCommand)});
  ForEachTextFileLine(flistPath, [&](std::string_view line) {
    std::erase_if(unnamed, [&](const Unnamed& forum) {
      if (!forum.key.NamedBy(line)) return false;
      forum.entry->Name = ForumNameFromFlistLine(line);
      return true;
    });
    return !unnamed.empty();
  });
}

}  // namespace

std::vector<ForumEntry> ScanForums(const FileSystem& files, const std::string& logFolder, const std::string& hostFolder,
                                   bool ascending) {
  std::vector<ForumEntry> entries;
  if (logFolder.empty()) return entries;
  AddForums(files, logFolder, entries);
  AddPatios(files, logFolder, entries);
  std::string flist = hostFolder.empty() ? std::string() : files.FindFile(hostFolder, "FLIST.DAT");
  if (!flist.empty()) {
    NameForums(flist, entries);
    SortForumEntries(entries, ascending);
  }
  return entries;
}

}  // namespace tessik

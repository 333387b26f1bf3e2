#pragma once
// What a save of the program's own (a report, an export, a picture) may
// write. The program only reads the host's files: a save never goes into the
// host's folder or a log folder, at any depth, however its path leads there.
// A file that cannot be written is refused while the user can still name
// another, and a file that is there is replaced only when the user says so.
// Paths are native.

#include <string>
#include <vector>

namespace tessik {

enum class SaveVerdict {
  kWrite,         // a new file, which can be written
  kAskToReplace,  // a file that is there and can be written: ask first
  kRefuse,        // in the host's folders, or not to be written: say why
};

struct SaveCheck {
  SaveVerdict verdict = SaveVerdict::kWrite;
  std::string message;  // CP932: why the save is refused, or the question to ask
};

// The message (CP932) refusing a save to `path` because it lies in
// `hostFolders`, the folders of ProgramModel::ReadOnlyFolders; empty when it
// lies outside them.
std::string HostFoldersRefusal(const std::string& path, const std::vector<std::string>& hostFolders);

// The verdict on saving to `path`.
SaveCheck CheckSaveTarget(const std::string& path, const std::vector<std::string>& hostFolders);

// The folder a save dialog opens in: that of the last file saved, unless it
// lies in the host's folders, else `documentsFolder`.
std::string SaveStartFolder(const std::string& lastFile, const std::vector<std::string>& hostFolders,
                            const std::string& documentsFolder);

// The last file saved, offered again as the name; none when it lies in the
// host's folders, so that no host's file is ever offered.
std::string OfferedSaveName(const std::string& lastFile, const std::vector<std::string>& hostFolders);

}  // namespace tessik

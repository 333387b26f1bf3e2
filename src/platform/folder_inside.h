#pragma once
// Whether a file that a save would write lies in one of some folders (the
// host's folder and log folders, whose files the program only reads). The
// folders are told by what they are on disk, not by how their paths are
// spelt: a symbolic link on the way, a link as the file named, another
// spelling of a path on a disk blind to letter case, or a folder mounted in a
// second place all lead to the same folder.

#include <string>
#include <vector>

namespace tessik {

// True when `path` (native; a relative one from the working folder) or the
// file its links lead to lies in one of `folders` or below it, at any depth.
// Folders that are not there (or are empty strings) hold nothing. The part of
// `path` that is not there yet is judged by the folder it would be made in.
bool LiesInFolders(const std::string& path, const std::vector<std::string>& folders);

}  // namespace tessik

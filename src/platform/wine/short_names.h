#pragma once
// Short (8.3) names of long file names. Windows numbers them ("PROGRA~1" for
// the first "Program Files"-like name of a folder); Wine does not store short
// names at all but makes them from a hash of the long name ("PROG~FBU").
// Paths that the host stores may hold either form; these find the long name
// that a short one stands for.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessik {

// The short name Wine gives a long name that is not a valid 8.3 name:
// up to four characters of the name, "~" up to the fifth, three characters
// of a hash of the whole name, and up to three characters of the extension.
std::u16string WineHashedShortName(std::u16string_view longName);

// True when a name fits 8.3 as it stands (so it has no other short name).
bool IsPlain8Dot3(std::string_view cp932Name);

// Of long names (CP932, in name order), the index of the one that a numbered
// Windows short name ("PROGRA~1", "TARVEL~2.EXE") names: the names whose
// upper-cased letters, blanks and dots dropped, begin with the part before
// "~" and whose extension begins with the short one's, counted in order.
// npos when there is none or the name is not of that form.
size_t FindNumberedShortName(const std::vector<std::string>& cp932LongNames, std::string_view cp932Short);

// Of long names (UTF-16), the index of the one whose Wine short name is
// `shortName` without regard to ASCII case; npos when there is none.
size_t FindWineShortName(const std::vector<std::u16string>& longNames, std::u16string_view shortName);

}  // namespace tessik

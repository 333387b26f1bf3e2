#pragma once
// Searches in CP932 texts that the host stores (registry values, its
// installer's log, folder names) that never match inside a double-byte
// character: "\" (0x5C) or a letter may be the second byte of one.

#include <string>
#include <string_view>

namespace tessik {

// Position of the first occurrence of `needle` that starts a character, or npos.
size_t FindInHostText(std::string_view cp932, std::string_view needle);
bool HostTextContains(std::string_view cp932, std::string_view needle);

// The letters a to z as capitals; double-byte characters unchanged.
std::string CapitalsOf(std::string_view cp932);

}  // namespace tessik

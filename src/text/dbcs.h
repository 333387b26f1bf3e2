#pragma once
// Byte positions in CP932 text that respect double-byte characters: the
// second byte of a character may be 0x5C ("\"), as in ソ (83 5C) or 表 (95 5C),
// and such a byte is never a separator.

#include <string>
#include <string_view>

namespace tessik {

// Position of the last single-byte character that is one of `chars`, or npos.
size_t FindLastSingleByteOf(std::string_view cp932, std::string_view chars);

// Position of the first single-byte character that is one of `chars` at or
// after `from` (which must start a character), or npos.
size_t FindFirstSingleByteOf(std::string_view cp932, std::string_view chars, size_t from = 0);

// True when the last character of the text is the single byte c.
bool EndsWithSingleByte(std::string_view cp932, char c);

// Text with "\" appended unless its last character already is one.
std::string WithTrailingBackslash(std::string_view cp932);

// The folder part of a Windows-style path: up to and including the last "\"
// (or ":" when `orColon`), empty when there is none.
std::string_view FolderPart(std::string_view cp932, bool orColon = false);

}  // namespace tessik

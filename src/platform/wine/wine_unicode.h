#pragma once
// Names as Wine keeps them: UTF-16 code units, compared without regard to
// letter case. These bridge them to the UTF-8 of this machine.

#include <string>
#include <string_view>

namespace tessik {

// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
// An invalid byte becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// The lower-case form of a character for comparing names: ASCII, Latin-1,
// Latin Extended-A, Greek, Cyrillic and the full-width Latin letters.
char16_t LowerWide(char16_t c);
// The form under which two names compare equal when only their case differs.
std::u16string FoldWide(std::u16string_view text);
// FoldWide of a UTF-8 text, back in UTF-8.
std::string FoldUtf8(std::string_view utf8);

}  // namespace tessik

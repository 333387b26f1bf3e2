#pragma once
// The one case-insensitive comparison behind every sort: bytes in order, with
// ASCII letters folded. It orders the fixed-width file names and yy/mm/dd dates
// of the lists exactly as the host platform's locale comparison does.

#include <string>
#include <string_view>

namespace tessik {

constexpr char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Negative, zero or positive, like strcmp.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Changes the letters a to z only.
std::string UpperAscii(std::string_view text);

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Removes trailing bytes of value 0x20 or less.
std::string_view TrimRightControls(std::string_view text);
// Removes leading and trailing bytes of value 0x20 or less.
std::string_view TrimControls(std::string_view text);

// Leading decimal integer of text (after optional blanks and sign), like the
// host's string-to-integer conversion of a field known to hold digits. A
// figure beyond the range of long long gives the nearest limit.
long long LeadingInteger(std::string_view text);

// Whole text as an integer: optional sign and digits only; false otherwise.
bool ParseInteger(std::string_view text, long long& value);

}  // namespace tessik

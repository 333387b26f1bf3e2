#pragma once
// The one bridge between the program's Shift-JIS (code page 932) texts and
// Unicode. Everything inside the core is CP932 bytes; these convert at the
// edges (display, UTF-8 file names, terminal output).

#include <string>
#include <string_view>

namespace tessik {

// An invalid byte sequence becomes U+FFFD; never throws.
std::string Cp932ToUtf8(std::string_view cp932);

// How a terminal shows a byte that starts no CP932 character: as U+FFFD, or
// as "\xHH" where the text may have to be typed back (a folder's name).
enum class UnknownBytes { kReplaced, kEscaped };

// The same for one line of a terminal: a control character (0x00-0x1F,
// 0x7F) is written "\xHH" (capital hex digits), so that every text keeps to
// its line; other bytes as `unknown` says.
std::string Cp932ToTerminalText(std::string_view cp932, UnknownBytes unknown);
// A text typed back, as CP932: "\xHH" (hex digits in either case) is that
// byte, everything else is UTF-8.
std::string EscapedUtf8ToCp932(std::string_view text);
// The same with everything but the escapes left as it stands.
std::string DecodeByteEscapes(std::string_view text);

// A character without a CP932 form becomes "?"; invalid UTF-8 bytes too.
std::string Utf8ToCp932(std::string_view utf8);

// True when the bytes form valid UTF-8.
bool IsValidUtf8(std::string_view bytes);

// A file name as found on disk, as the program shows and writes it: valid
// UTF-8 is converted, anything else is taken as CP932 bytes as it stands.
std::string DiskNameToCp932(std::string_view diskName);

// A system text written in the sources in UTF-8, as CP932 bytes.
inline std::string Sjis(std::string_view utf8) { return Utf8ToCp932(utf8); }

// True when byte c starts a double-byte character in CP932.
constexpr bool IsCp932LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace tessik

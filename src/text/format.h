#pragma once
// printf-style formatting of byte strings. Field widths and precisions count
// bytes, as the program's fixed-column reports do: a half-width katakana is
// one byte, a full-width character two.

#include <string>
#include <string_view>

namespace tessik {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The first `count` bytes of text (a cut may fall inside a double-byte character).
inline std::string_view FirstBytes(std::string_view text, size_t count) { return text.substr(0, count); }

// The bytes "%s" writes of a text: those before its first zero byte. Every
// form of a report (its text, its exports, its map) shows a name so.
inline std::string_view PrintedBytes(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace tessik

#pragma once
// Reading UTF-8 one code point at a time.

#include <cstddef>
#include <string_view>

namespace tessik {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point starting at text[i] and its length in bytes. An invalid or
// cut-off sequence (overlong forms and surrogates included) is U+FFFD of one
// byte, and `valid` is cleared.
char32_t DecodeUtf8At(std::string_view text, size_t i, size_t& length, bool& valid);

}  // namespace tessik

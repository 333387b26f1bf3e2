#pragma once
// %NAME% references in a registry text replaced by the variables' values, as
// Windows expands an expandable string, within bounds: values that name each
// other many times over cannot take the program's time or memory.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessik {

// The longest expanded text, in UTF-16 code units: Windows' own cap.
inline constexpr size_t kMaxExpandedLength = 32767;
// How deep values that hold references are expanded in turn.
inline constexpr int kMaxExpansionDepth = 8;

// A variable's value as stored (its own references not yet expanded), or
// nothing for an unknown name.
using VariableLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The UTF-8 text with each %NAME% of a known variable replaced by its value,
// whose own references are expanded in turn up to kMaxExpansionDepth levels
// (deeper references, unknown names and a lone "%" stay as they stand).
// Nothing when the result would be longer than kMaxExpandedLength or the
// expansion would need more than a fixed amount of work (lookups and bytes
// copied): such a text counts as missing.
std::optional<std::string> ExpandVariableReferences(std::string_view utf8, const VariableLookup& lookup);

}  // namespace tessik

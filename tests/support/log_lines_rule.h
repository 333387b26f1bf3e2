#pragma once
// The way a room log splits into lines, stated plainly, byte by byte: the
// measure the fast readers are held to.

#include <string>
#include <vector>

namespace tessik::testing {

// The lines of `bytes`: they end at a CR (an LF right after it belongs to the
// line end), the text ends at the first 0x1A, and a last line without a line
// end counts when it is not empty.
std::vector<std::string> LinesByTheRule(const std::string& bytes);

}  // namespace tessik::testing

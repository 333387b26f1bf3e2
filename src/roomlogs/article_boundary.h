#pragma once
// Places where a room log can be cut into parts that are scanned one beside
// the other. After a line that holds the end mark and is neither an article
// header nor a date line, every scan is outside an article, whatever came
// before: an open body ends at that line or earlier, and the line itself
// starts nothing. The scan of the rest of the log from there is the same as
// the scan from the log's first line would be when it reaches that place.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessik {

// The offset in `bytes` just after the first such line that lies whole in
// them after their first line end (a CR, with the LF right after it): the
// start of the next line. npos when there is none, or when a 0x1A (the end
// of the file for the host) comes before it. The byte after the line's CR
// must be in `bytes` too: it tells whether an LF goes with the CR.
size_t FindArticleBoundary(std::string_view bytes);

}  // namespace tessik

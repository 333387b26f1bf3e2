#pragma once
// The one vector pass behind the room-log reader: for every 64 bytes of the
// read buffer, the bits of the bytes that end a line (a CR, or the 0x1A that
// ends the file), of the CRs that have an LF right after them, and of the
// bytes the reader stops at when it passes over article bodies (an end mark,
// a backspace right after a blank, or a 0x1A). Line ends, end marks and the
// counts of passed lines then come from these bits, a word at a time. One
// kernel per instruction set, picked at run time; the portable one states the
// rule byte by byte.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace tessik::log_lines_detail {

enum class LineScanKernel { Portable, Sse2, Avx2, Avx512 };

bool KernelAvailable(LineScanKernel kernel);
LineScanKernel BestKernel();

inline constexpr char kCr = '\r';
inline constexpr char kLf = '\n';
inline constexpr char kBackspace = '\b';
inline constexpr char kBlank = ' ';
inline constexpr char kEndOfFileByte = 0x1A;

// The bits of one 64-byte block, bit i for the byte at block start + i.
struct BlockBits {
  uint64_t lineEnds;  // CR or 0x1A
  uint64_t crLfs;     // CR followed by LF
  uint64_t stops;     // end mark (its backspace) or 0x1A
};

// Fills bits[b] for the blocks b in [first, last) of data[0, size): bytes at
// or after `size` set no bit. A backspace at 0 has no blank before it. The
// bytes from data[-1] to data[64 * last] must be readable, and data[size]
// tells whether a CR at size - 1 has an LF after it.
using MarkBlocksFunction = void (*)(const char* data, size_t size, size_t first, size_t last, BlockBits* bits);
MarkBlocksFunction MarkBlocksOf(LineScanKernel kernel);

// The first bit at or after `from` of one kind of the block bits (`Kind` is
// a member pointer); the scan runs until it finds one, so a set bit must lie
// beyond every range searched (the reader keeps one in a block past its data).
template <uint64_t BlockBits::*Kind>
inline size_t NextBit(const BlockBits* bits, size_t from) {
  // Lines are short: the bit lies mostly in this block or the next, which
  // are looked at together, without a branch on which of them holds it.
  size_t block = from >> 6;
  const uint64_t first = bits[block].*Kind & (~uint64_t{0} << (from & 63));
  const uint64_t second = bits[block + 1].*Kind;
  const size_t inFirst = static_cast<size_t>(std::countr_zero(first));
  const size_t inSecond = 64 + static_cast<size_t>(std::countr_zero(second));
  if ((first | second) != 0) [[likely]]
    return (block << 6) + (first != 0 ? inFirst : inSecond);
  uint64_t word = 0;
  for (++block; word == 0;) word = bits[++block].*Kind;
  return (block << 6) + static_cast<size_t>(std::countr_zero(word));
}

// The lines passed over from `from` (a line start) to the first stop: their
// CRs, of those the ones with an LF after them, and the last of them.
struct PassCounts {
  size_t stop;      // the first stop at or after `from`
  int64_t crs = 0;  // CRs in [from, stop)
  int64_t crLfs = 0;
  size_t lastCr = SIZE_MAX;  // SIZE_MAX for none
};

inline PassCounts PassToStop(const BlockBits* bits, size_t from) {
  PassCounts counts;
  size_t block = from >> 6;
  uint64_t keep = ~uint64_t{0} << (from & 63);
  uint64_t stops;
  for (;; ++block, keep = ~uint64_t{0}) {
    const BlockBits& b = bits[block];
    stops = b.stops & keep;
    // The CRs before the first stop (no 0x1A lies before it).
    const uint64_t crs = b.lineEnds & keep & (stops - 1) & ~stops;
    counts.crs += std::popcount(crs);
    counts.crLfs += std::popcount(crs & b.crLfs);
    if (stops != 0) break;
  }
  counts.stop = (block << 6) + static_cast<size_t>(std::countr_zero(stops));
  // The last CR lies just before the stop, mostly in its block.
  if (counts.crs != 0) {
    size_t lastBlock = block;
    uint64_t crs = bits[block].lineEnds & (stops - 1) & ~stops;
    while (crs == 0) crs = bits[--lastBlock].lineEnds;
    counts.lastCr = (lastBlock << 6) + 63 - static_cast<size_t>(std::countl_zero(crs));
  }
  return counts;
}

// The same rules on plain ranges, for tests: the offset of the first CR or
// 0x1A in data[from, to), or `to`; and what lies in data[from, to) before its
// first end mark or 0x1A (the byte before `from` does not count for a mark;
// data[to] must be readable: it tells whether a CR at to - 1 has an LF).
size_t FindLineEnd(LineScanKernel kernel, const char* data, size_t from, size_t to);

struct PassFindings {
  enum Event { kNone, kMark, kEndOfFile };
  Event event = kNone;
  size_t stop = 0;           // where the event lies, or `to`
  int64_t crs = 0;           // CRs before stop
  int64_t crLfs = 0;         // of those, the ones followed by an LF
  size_t lastCr = SIZE_MAX;  // offset of the last of them; SIZE_MAX for none
  // For a mark: the first CR or 0x1A after it in the range; SIZE_MAX for none.
  size_t lineEnd = SIZE_MAX;
};

PassFindings PassToMark(LineScanKernel kernel, const char* data, size_t from, size_t to);

}  // namespace tessik::log_lines_detail

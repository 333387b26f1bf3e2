#include "roomlogs/log_line_kernels.h"

#include <algorithm>
#include <cstring>
#include <memory>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TESSIK_X86 1
#endif

namespace tessik::log_lines_detail {
namespace {

// Byte by byte: the plain statement of what the vector kernels do.
void MarkBlocksPortable(const char* data, size_t size, size_t first, size_t last, BlockBits* bits) {
  for (size_t block = first; block < last; ++block) {
    BlockBits b{0, 0, 0};
    const size_t start = block * 64;
    for (size_t i = 0; i < 64 && start + i < size; ++i) {
      const size_t at = start + i;
      const char c = data[at];
      const uint64_t bit = uint64_t{1} << i;
      if (c == kCr || c == kEndOfFileByte) b.lineEnds |= bit;
      if (c == kCr && data[at + 1] == kLf) b.crLfs |= bit;
      if (c == kEndOfFileByte || (c == kBackspace && at > 0 && data[at - 1] == kBlank)) b.stops |= bit;
    }
    bits[block] = b;
  }
}

// The bits of the bytes of a block that lie before `size`; for the first
// block, not its first byte as a backspace with a blank before it.
inline uint64_t ValidBits(size_t start, size_t size) {
  if (start + 64 <= size) return ~uint64_t{0};
  return size > start ? (uint64_t{1} << (size - start)) - 1 : 0;
}

// Ops::Equal(p, c) is the mask of the bytes p[0..63] equal to c. Nothing
// branches on what the blocks hold. A backspace's blank comes from the load
// one byte back; only the first and the last block need a closer look.
template <typename Ops>
inline void MarkBlocksBy(const char* data, size_t size, size_t first, size_t last, BlockBits* bits) {
  const size_t whole = std::min(last, std::max(first, size / 64));
  for (size_t block = first; block < last; ++block) {
    const char* p = data + block * 64;
    const uint64_t crs = Ops::Equal(p, kCr);
    uint64_t ends = Ops::Equal(p, kEndOfFileByte);
    uint64_t marks = Ops::Equal(p, kBackspace) & Ops::Equal(p - 1, kBlank);
    BlockBits b{crs | ends, crs & Ops::Equal(p + 1, kLf), 0};
    if (block >= whole || block == 0) {
      if (block == 0) marks &= ~uint64_t{1};
      const uint64_t valid = ValidBits(block * 64, size);
      b.lineEnds &= valid;
      b.crLfs &= valid;
      ends &= valid;
      marks &= valid;
    }
    b.stops = marks | ends;
    bits[block] = b;
  }
}

#ifdef TESSIK_X86

struct Sse2Ops {
  static uint64_t Equal(const char* p, char c) {
    const __m128i x = _mm_set1_epi8(c);
    uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
      bits |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, x)))) << (16 * i);
    }
    return bits;
  }
};

#define TESSIK_TARGET_AVX2 __attribute__((target("avx2,bmi,bmi2,lzcnt,popcnt")))
#define TESSIK_TARGET_AVX512 __attribute__((target("avx512f,avx512bw,bmi,bmi2,lzcnt,popcnt")))

struct Avx2Ops {
  TESSIK_TARGET_AVX2 static uint64_t Equal(const char* p, char c) {
    const __m256i x = _mm256_set1_epi8(c);
    const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    return uint64_t(uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(lo, x)))) |
           uint64_t(uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(hi, x)))) << 32;
  }
};

// flatten: the walker and the Ops are inlined into these, where the wider
// instructions are allowed.
__attribute__((flatten)) void MarkBlocksSse2(const char* data, size_t size, size_t first, size_t last,
                                             BlockBits* bits) {
  MarkBlocksBy<Sse2Ops>(data, size, first, last, bits);
}
TESSIK_TARGET_AVX2 __attribute__((flatten)) void MarkBlocksAvx2(const char* data, size_t size, size_t first,
                                                                size_t last, BlockBits* bits) {
  MarkBlocksBy<Avx2Ops>(data, size, first, last, bits);
}
// AVX-512 keeps the masks in mask registers and stores them from there.
TESSIK_TARGET_AVX512 void MarkBlocksAvx512(const char* data, size_t size, size_t first, size_t last, BlockBits* bits) {
  const __m512i cr = _mm512_set1_epi8(kCr), lf = _mm512_set1_epi8(kLf), endOfFile = _mm512_set1_epi8(kEndOfFileByte),
                blank = _mm512_set1_epi8(kBlank), backspace = _mm512_set1_epi8(kBackspace);
  const size_t whole = std::min(last, std::max(first, size / 64));
  for (size_t block = first; block < last; ++block) {
    const char* p = data + block * 64;
    const __m512i v = _mm512_loadu_si512(p);
    const __mmask64 crs = _mm512_cmpeq_epi8_mask(v, cr);
    __mmask64 ends = _mm512_cmpeq_epi8_mask(v, endOfFile);
    __mmask64 marks =
        _mm512_mask_cmpeq_epi8_mask(_mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p - 1), blank), v, backspace);
    __mmask64 lineEnds = _kor_mask64(crs, ends);
    __mmask64 crLfs = _mm512_mask_cmpeq_epi8_mask(crs, _mm512_loadu_si512(p + 1), lf);
    if (block >= whole || block == 0) {
      if (block == 0) marks = _kand_mask64(marks, ~uint64_t{1});
      const __mmask64 valid = ValidBits(block * 64, size);
      lineEnds = _kand_mask64(lineEnds, valid);
      crLfs = _kand_mask64(crLfs, valid);
      ends = _kand_mask64(ends, valid);
      marks = _kand_mask64(marks, valid);
    }
    _store_mask64(reinterpret_cast<__mmask64*>(&bits[block].lineEnds), lineEnds);
    _store_mask64(reinterpret_cast<__mmask64*>(&bits[block].crLfs), crLfs);
    _store_mask64(reinterpret_cast<__mmask64*>(&bits[block].stops), _kor_mask64(marks, ends));
  }
}

#undef TESSIK_TARGET_AVX2
#undef TESSIK_TARGET_AVX512

#endif  // TESSIK_X86

// A copy of data[from, to] in a block-padded buffer, with its block bits and
// a block past them that has every kind of bit: what the reader keeps for its
// buffer, made for one range.
class MarkedRange {
 public:
  // withNext: data[to] is copied too.
  MarkedRange(LineScanKernel kernel, const char* data, size_t from, size_t to, bool withNext) : size_(to - from) {
    const size_t blocks = (size_ + 63) / 64;
    storage_.reset(new char[blocks * 64 + 192]());
    std::memcpy(bytes(), data + from, size_ + withNext);
    bits_.reset(new BlockBits[blocks + 2]());
    MarkBlocksOf(kernel)(bytes(), size_, 0, blocks, bits_.get());
    bits_[blocks] = BlockBits{1, 0, 1};
  }
  char* bytes() const { return storage_.get() + 64; }
  const BlockBits* bits() const { return bits_.get(); }
  size_t size() const { return size_; }

 private:
  size_t size_;
  std::unique_ptr<char[]> storage_;  // 64 bytes before the copy, and blocks after it
  std::unique_ptr<BlockBits[]> bits_;
};

}  // namespace

bool KernelAvailable(LineScanKernel kernel) {
#ifdef TESSIK_X86
  switch (kernel) {
    case LineScanKernel::Portable: return true;
    case LineScanKernel::Sse2: return __builtin_cpu_supports("sse2");
    case LineScanKernel::Avx2:
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
             __builtin_cpu_supports("popcnt");
    case LineScanKernel::Avx512:
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("bmi") &&
             __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
  }
  return false;
#else
  return kernel == LineScanKernel::Portable;
#endif
}

LineScanKernel BestKernel() {
  for (LineScanKernel kernel : {LineScanKernel::Avx512, LineScanKernel::Avx2, LineScanKernel::Sse2})
    if (KernelAvailable(kernel)) return kernel;
  return LineScanKernel::Portable;
}

MarkBlocksFunction MarkBlocksOf(LineScanKernel kernel) {
#ifdef TESSIK_X86
  if (KernelAvailable(kernel)) {
    switch (kernel) {
      case LineScanKernel::Sse2: return MarkBlocksSse2;
      case LineScanKernel::Avx2: return MarkBlocksAvx2;
      case LineScanKernel::Avx512: return MarkBlocksAvx512;
      case LineScanKernel::Portable: break;
    }
  }
#endif
  return MarkBlocksPortable;
}

size_t FindLineEnd(LineScanKernel kernel, const char* data, size_t from, size_t to) {
  const MarkedRange range(kernel, data, from, to, false);
  return from + std::min(NextBit<&BlockBits::lineEnds>(range.bits(), 0), range.size());
}

PassFindings PassToMark(LineScanKernel kernel, const char* data, size_t from, size_t to) {
  const MarkedRange range(kernel, data, from, to, true);
  const PassCounts counts = PassToStop(range.bits(), 0);
  PassFindings found;
  found.crs = counts.crs;
  found.crLfs = counts.crLfs;
  found.lastCr = counts.lastCr == SIZE_MAX ? SIZE_MAX : from + counts.lastCr;
  if (counts.stop >= range.size()) {
    found.stop = to;
    return found;
  }
  found.stop = from + counts.stop;
  found.event = range.bytes()[counts.stop] == kEndOfFileByte ? PassFindings::kEndOfFile : PassFindings::kMark;
  if (found.event == PassFindings::kMark) {
    const size_t end = NextBit<&BlockBits::lineEnds>(range.bits(), counts.stop + 1);
    if (end < range.size()) found.lineEnd = from + end;
  }
  return found;
}

}  // namespace tessik::log_lines_detail

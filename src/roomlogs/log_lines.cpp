#include "roomlogs/log_lines.h"

#include <bit>
#include <cstring>

#include "platform/cancellation.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TESSIK_X86 1
#endif

namespace tessik {
namespace log_lines_detail {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kBackspace = '\b';
constexpr char kBlank = ' ';
constexpr char kEndOfFile = 0x1A;

// Byte by byte: the plain statement of what the vector passes do.

size_t FindLineEndPortable(const char* data, size_t from, size_t to) {
  for (size_t at = from; at < to; ++at)
    if (data[at] == kCr || data[at] == kEndOfFile) return at;
  return to;
}

PassFindings PassToMarkPortable(const char* data, size_t from, size_t to) {
  PassFindings found;
  for (size_t at = from; at < to; ++at) {
    const char c = data[at];
    if (c == kEndOfFile || (c == kBackspace && at > from && data[at - 1] == kBlank)) {
      found.event = c == kEndOfFile ? PassFindings::kEndOfFile : PassFindings::kMark;
      found.stop = at;
      if (found.event == PassFindings::kMark) {
        const size_t end = FindLineEndPortable(data, at + 1, to);
        found.lineEnd = end < to ? end : SIZE_MAX;
      }
      return found;
    }
    if (c == kCr) {
      ++found.crs;
      found.crLfs += data[at + 1] == kLf;
      found.lastCr = at;
    }
  }
  found.stop = to;
  return found;
}

// The vector passes walk 64-byte blocks. Ops::Equal(p, c) is the bit mask of
// the bytes p[0..63] equal to c; Ops::EqualEither(p, a, b) of those equal to
// either. A block that runs past the end of the range is copied first into a
// zeroed block of its own (a zero byte matches nothing searched for).
struct Block {
  const char* bytes;
  uint64_t valid;  // the bits of bytes inside the range
};

inline Block BlockAt(const char* data, size_t at, size_t to, char (&copy)[128], size_t extra) {
  if (to - at >= 64) return Block{data + at, ~uint64_t{0}};
  const size_t n = to - at;
  std::memset(copy, 0, sizeof copy);
  std::memcpy(copy, data + at, n + extra);
  return Block{copy, (uint64_t{1} << n) - 1};
}

template <typename Ops>
inline size_t FindLineEndBy(const char* data, size_t from, size_t to) {
  for (size_t at = from; at < to; at += 64) {
    alignas(64) char copy[128];
    const Block block = BlockAt(data, at, to, copy, 0);
    const uint64_t ends = Ops::EqualEither(block.bytes, kCr, kEndOfFile) & block.valid;
    if (ends) return at + static_cast<size_t>(std::countr_zero(ends));
  }
  return to;
}

// The last CR in data[from, to), looking back a block at a time; lines are
// short, so it is mostly in the first block looked at.
template <typename Ops>
inline size_t LastCrBy(const char* data, size_t from, size_t to) {
  for (size_t end = to; end > from;) {
    const size_t begin = end - from >= 64 ? end - 64 : from;
    alignas(64) char copy[128];
    const Block block = BlockAt(data, begin, end, copy, 0);
    if (const uint64_t crs = Ops::Equal(block.bytes, kCr) & block.valid)
      return begin + 63 - static_cast<size_t>(std::countl_zero(crs));
    end = begin;
  }
  return SIZE_MAX;
}

// Counts run over whole blocks while none holds a backspace or a 0x1A, which
// are rare; Ops::CountPlainBlocks does that and says where it stopped. A block
// that holds one, and the last, partial block, are looked at closely, alone.
template <typename Ops>
inline PassFindings PassToMarkBy(const char* data, size_t from, size_t to) {
  PassFindings found;
  int64_t crs = 0, crLfs = 0;
  size_t stop = to;
  size_t lastCr = SIZE_MAX;  // when the block with the event has a CR before it
  for (size_t at = from; at < to; at += 64) {
    at = Ops::CountPlainBlocks(data, at, to, crs, crLfs);
    if (at >= to) break;
    alignas(64) char copy[128];
    const Block block = BlockAt(data, at, to, copy, 1);
    const uint64_t allCrs = Ops::Equal(block.bytes, kCr) & block.valid;
    const uint64_t endOfFile = Ops::Equal(block.bytes, kEndOfFile) & block.valid;
    const uint64_t blankBefore = at > from && data[at - 1] == kBlank;
    const uint64_t blanks = Ops::Equal(block.bytes, kBlank);
    const uint64_t marks = Ops::Equal(block.bytes, kBackspace) & block.valid & ((blanks << 1) | blankBefore);
    const uint64_t events = marks | endOfFile;
    const int first = std::countr_zero(events);  // 64 for none
    const uint64_t blockCrs = events ? allCrs & ((uint64_t{1} << first) - 1) : allCrs;
    crs += std::popcount(blockCrs);
    crLfs += std::popcount(blockCrs & Ops::Equal(block.bytes + 1, kLf));
    if (events) {
      found.event = (endOfFile >> first & 1) ? PassFindings::kEndOfFile : PassFindings::kMark;
      stop = at + static_cast<size_t>(first);
      if (blockCrs) lastCr = at + 63 - static_cast<size_t>(std::countl_zero(blockCrs));
      const uint64_t after = (allCrs | endOfFile) & ~((uint64_t{2} << first) - 1);
      if (found.event == PassFindings::kMark && after)
        found.lineEnd = at + static_cast<size_t>(std::countr_zero(after));
      break;
    }
  }
  found.stop = stop;
  found.crs = crs;
  found.crLfs = crLfs;
  found.lastCr = lastCr != SIZE_MAX || crs == 0 ? lastCr : LastCrBy<Ops>(data, from, stop);
  return found;
}

#ifdef TESSIK_X86

// The plain blocks are counted in byte-wide counters, one per byte position
// of a vector, added up every so many blocks before any can overflow: a
// 64-byte block adds up to 64 / (vector width) to a counter.
template <int kVectorBytes>
inline constexpr int kBlocksPerSum = 255 / (64 / kVectorBytes);

struct Sse2Ops {
  static uint64_t Equal(const char* p, char c) {
    const __m128i x = _mm_set1_epi8(c);
    uint64_t bits = 0;
    for (int i = 0; i < 4; ++i)
      bits |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(Load(p + 16 * i), x)))) << (16 * i);
    return bits;
  }
  static uint64_t EqualEither(const char* p, char a, char b) {
    const __m128i x = _mm_set1_epi8(a), y = _mm_set1_epi8(b);
    uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) {
      const __m128i v = Load(p + 16 * i);
      bits |= uint64_t(uint32_t(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, x), _mm_cmpeq_epi8(v, y)))))
              << (16 * i);
    }
    return bits;
  }

  static size_t CountPlainBlocks(const char* data, size_t at, size_t to, int64_t& crs, int64_t& crLfs) {
    const __m128i cr = _mm_set1_epi8(kCr), lf = _mm_set1_epi8(kLf), backspace = _mm_set1_epi8(kBackspace),
                  eof = _mm_set1_epi8(kEndOfFile), zero = _mm_setzero_si128();
    __m128i crTotal = zero, crLfTotal = zero;
    bool rare = false;
    while (!rare && to - at >= 64) {
      __m128i crCount = zero, crLfCount = zero;
      for (int n = 0; n < kBlocksPerSum<16> && to - at >= 64; ++n) {
        const char* p = data + at;
        __m128i odd = zero, crs16[4], lfs16[4];
        for (int i = 0; i < 4; ++i) {
          const __m128i v = Load(p + 16 * i);
          odd = _mm_or_si128(odd, _mm_or_si128(_mm_cmpeq_epi8(v, backspace), _mm_cmpeq_epi8(v, eof)));
          crs16[i] = _mm_cmpeq_epi8(v, cr);
          lfs16[i] = _mm_cmpeq_epi8(Load(p + 16 * i + 1), lf);
        }
        if (_mm_movemask_epi8(odd)) {
          rare = true;
          break;
        }
        for (int i = 0; i < 4; ++i) {  // a match is -1
          crCount = _mm_sub_epi8(crCount, crs16[i]);
          crLfCount = _mm_sub_epi8(crLfCount, _mm_and_si128(crs16[i], lfs16[i]));
        }
        at += 64;
      }
      crTotal = _mm_add_epi64(crTotal, _mm_sad_epu8(crCount, zero));
      crLfTotal = _mm_add_epi64(crLfTotal, _mm_sad_epu8(crLfCount, zero));
    }
    crs += _mm_cvtsi128_si64(crTotal) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(crTotal, crTotal));
    crLfs += _mm_cvtsi128_si64(crLfTotal) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(crLfTotal, crLfTotal));
    return at;
  }

 private:
  static __m128i Load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
};

#define TESSIK_TARGET_AVX2 __attribute__((target("avx2,bmi,bmi2,lzcnt,popcnt")))
#define TESSIK_TARGET_AVX512 __attribute__((target("avx512f,avx512bw,bmi,bmi2,lzcnt,popcnt")))

struct Avx2Ops {
  TESSIK_TARGET_AVX2 static uint64_t Equal(const char* p, char c) {
    const __m256i x = _mm256_set1_epi8(c);
    return Bits(_mm256_cmpeq_epi8(Load(p), x), _mm256_cmpeq_epi8(Load(p + 32), x));
  }
  TESSIK_TARGET_AVX2 static uint64_t EqualEither(const char* p, char a, char b) {
    const __m256i x = _mm256_set1_epi8(a), y = _mm256_set1_epi8(b);
    const __m256i lo = Load(p), hi = Load(p + 32);
    return Bits(_mm256_or_si256(_mm256_cmpeq_epi8(lo, x), _mm256_cmpeq_epi8(lo, y)),
                _mm256_or_si256(_mm256_cmpeq_epi8(hi, x), _mm256_cmpeq_epi8(hi, y)));
  }

  TESSIK_TARGET_AVX2 static size_t CountPlainBlocks(const char* data, size_t at, size_t to, int64_t& crs,
                                                    int64_t& crLfs) {
    const __m256i cr = _mm256_set1_epi8(kCr), lf = _mm256_set1_epi8(kLf), backspace = _mm256_set1_epi8(kBackspace),
                  eof = _mm256_set1_epi8(kEndOfFile), zero = _mm256_setzero_si256();
    __m256i crTotal = zero, crLfTotal = zero;
    bool rare = false;
    while (!rare && to - at >= 64) {
      __m256i crCount = zero, crLfCount = zero;
      for (int n = 0; n < kBlocksPerSum<32> && to - at >= 64; ++n) {
        const char* p = data + at;
        const __m256i lo = Load(p), hi = Load(p + 32);
        const __m256i odd =
            _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(lo, backspace), _mm256_cmpeq_epi8(lo, eof)),
                            _mm256_or_si256(_mm256_cmpeq_epi8(hi, backspace), _mm256_cmpeq_epi8(hi, eof)));
        if (!_mm256_testz_si256(odd, odd)) {
          rare = true;
          break;
        }
        const __m256i crLo = _mm256_cmpeq_epi8(lo, cr), crHi = _mm256_cmpeq_epi8(hi, cr);
        crCount = _mm256_sub_epi8(_mm256_sub_epi8(crCount, crLo), crHi);  // a match is -1
        crLfCount = _mm256_sub_epi8(crLfCount, _mm256_and_si256(crLo, _mm256_cmpeq_epi8(Load(p + 1), lf)));
        crLfCount = _mm256_sub_epi8(crLfCount, _mm256_and_si256(crHi, _mm256_cmpeq_epi8(Load(p + 33), lf)));
        at += 64;
      }
      crTotal = _mm256_add_epi64(crTotal, _mm256_sad_epu8(crCount, zero));
      crLfTotal = _mm256_add_epi64(crLfTotal, _mm256_sad_epu8(crLfCount, zero));
    }
    crs += Sum(crTotal);
    crLfs += Sum(crLfTotal);
    return at;
  }

 private:
  TESSIK_TARGET_AVX2 static __m256i Load(const char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  TESSIK_TARGET_AVX2 static uint64_t Bits(__m256i lo, __m256i hi) {
    return uint64_t(uint32_t(_mm256_movemask_epi8(lo))) | uint64_t(uint32_t(_mm256_movemask_epi8(hi))) << 32;
  }
  TESSIK_TARGET_AVX2 static int64_t Sum(__m256i lanes) {
    const __m128i pairs = _mm_add_epi64(_mm256_castsi256_si128(lanes), _mm256_extracti128_si256(lanes, 1));
    return _mm_cvtsi128_si64(pairs) + _mm_extract_epi64(pairs, 1);
  }
};

struct Avx512Ops {
  TESSIK_TARGET_AVX512 static uint64_t Equal(const char* p, char c) {
    return _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p), _mm512_set1_epi8(c));
  }
  TESSIK_TARGET_AVX512 static uint64_t EqualEither(const char* p, char a, char b) {
    const __m512i v = _mm512_loadu_si512(p);
    return _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(a)) | _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(b));
  }

  TESSIK_TARGET_AVX512 static size_t CountPlainBlocks(const char* data, size_t at, size_t to, int64_t& crs,
                                                      int64_t& crLfs) {
    const __m512i cr = _mm512_set1_epi8(kCr), lf = _mm512_set1_epi8(kLf), backspace = _mm512_set1_epi8(kBackspace),
                  eof = _mm512_set1_epi8(kEndOfFile), one = _mm512_set1_epi8(1), zero = _mm512_setzero_si512();
    __m512i crTotal = zero, crLfTotal = zero;
    bool rare = false;
    while (!rare && to - at >= 64) {
      __m512i crCount = zero, crLfCount = zero;
      for (int n = 0; n < kBlocksPerSum<64> && to - at >= 64; ++n) {
        const __m512i v = _mm512_loadu_si512(data + at);
        if (_mm512_cmpeq_epi8_mask(v, backspace) | _mm512_cmpeq_epi8_mask(v, eof)) {
          rare = true;
          break;
        }
        const __mmask64 crBits = _mm512_cmpeq_epi8_mask(v, cr);
        const __mmask64 crLfBits = _mm512_mask_cmpeq_epi8_mask(crBits, _mm512_loadu_si512(data + at + 1), lf);
        crCount = _mm512_mask_add_epi8(crCount, crBits, crCount, one);
        crLfCount = _mm512_mask_add_epi8(crLfCount, crLfBits, crLfCount, one);
        at += 64;
      }
      crTotal = _mm512_add_epi64(crTotal, _mm512_sad_epu8(crCount, zero));
      crLfTotal = _mm512_add_epi64(crLfTotal, _mm512_sad_epu8(crLfCount, zero));
    }
    crs += Sum(crTotal);
    crLfs += Sum(crLfTotal);
    return at;
  }

 private:
  TESSIK_TARGET_AVX512 static int64_t Sum(__m512i lanes) {
    alignas(64) int64_t values[8];
    _mm512_store_si512(values, lanes);
    int64_t sum = 0;
    for (int64_t value : values) sum += value;
    return sum;
  }
};

// flatten: the walkers and the Ops are inlined into these, where the wider
// instructions are allowed.
__attribute__((flatten)) size_t FindLineEndSse2(const char* data, size_t from, size_t to) {
  return FindLineEndBy<Sse2Ops>(data, from, to);
}
__attribute__((flatten)) PassFindings PassToMarkSse2(const char* data, size_t from, size_t to) {
  return PassToMarkBy<Sse2Ops>(data, from, to);
}
TESSIK_TARGET_AVX2 __attribute__((flatten)) size_t FindLineEndAvx2(const char* data, size_t from, size_t to) {
  return FindLineEndBy<Avx2Ops>(data, from, to);
}
TESSIK_TARGET_AVX2 __attribute__((flatten)) PassFindings PassToMarkAvx2(const char* data, size_t from, size_t to) {
  return PassToMarkBy<Avx2Ops>(data, from, to);
}
TESSIK_TARGET_AVX512 __attribute__((flatten)) size_t FindLineEndAvx512(const char* data, size_t from, size_t to) {
  return FindLineEndBy<Avx512Ops>(data, from, to);
}
TESSIK_TARGET_AVX512 __attribute__((flatten)) PassFindings PassToMarkAvx512(const char* data, size_t from, size_t to) {
  return PassToMarkBy<Avx512Ops>(data, from, to);
}

#undef TESSIK_TARGET_AVX2
#undef TESSIK_TARGET_AVX512

#endif  // TESSIK_X86

struct Kernels {
  size_t (*findLineEnd)(const char*, size_t, size_t);
  PassFindings (*passToMark)(const char*, size_t, size_t);
};

const Kernels& KernelsOf(LineScanKernel kernel) {
  static constexpr Kernels kPortable{FindLineEndPortable, PassToMarkPortable};
#ifdef TESSIK_X86
  static constexpr Kernels kSse2{FindLineEndSse2, PassToMarkSse2};
  static constexpr Kernels kAvx2{FindLineEndAvx2, PassToMarkAvx2};
  static constexpr Kernels kAvx512{FindLineEndAvx512, PassToMarkAvx512};
  if (KernelAvailable(kernel)) {
    switch (kernel) {
      case LineScanKernel::Sse2: return kSse2;
      case LineScanKernel::Avx2: return kAvx2;
      case LineScanKernel::Avx512: return kAvx512;
      case LineScanKernel::Portable: break;
    }
  }
#endif
  return kPortable;
}

const Kernels& Best() {
  static const Kernels& best = KernelsOf(BestKernel());
  return best;
}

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

size_t FindLineEnd(LineScanKernel kernel, const char* data, size_t from, size_t to) {
  return KernelsOf(kernel).findLineEnd(data, from, to);
}

PassFindings PassToMark(LineScanKernel kernel, const char* data, size_t from, size_t to) {
  return KernelsOf(kernel).passToMark(data, from, to);
}

}  // namespace log_lines_detail

using namespace log_lines_detail;

// The buffer has room for one byte after its content, where a zero stands at
// the end of the file: a CR there is then seen to have no LF after it.
LogLineReader::LogLineReader(const std::string& path, size_t bufferSize, std::stop_token stop)
    : findLineEnd_(Best().findLineEnd),
      passToMark_(Best().passToMark),
      file_(path),
      stop_(std::move(stop)),
      capacity_(bufferSize > 0 ? bufferSize : 1) {
  data_.reset(new char[capacity_ + 1]);
}

// Moves the unfinished line to the front of the buffer and reads after it,
// making the buffer larger when that line fills it. False at the end of the file.
bool LogLineReader::Refill() {
  ThrowIfStopped(stop_);  // once a buffer: a stop is seen within a millisecond, whatever the log's size
  const size_t kept = size_ - pos_;
  if (kept == capacity_) {
    std::unique_ptr<char[]> larger(new char[2 * capacity_ + 1]);
    std::memcpy(larger.get(), data_.get(), kept);
    data_ = std::move(larger);
    capacity_ *= 2;
  } else if (kept > 0 && pos_ > 0) {
    std::memmove(data_.get(), data_.get() + pos_, kept);
  }
  pos_ = 0;
  size_ = kept;
  const size_t fresh = atEof_ ? 0 : file_.Read(data_.get() + kept, capacity_ - kept);
  if (fresh == 0) {
    atEof_ = true;
    data_[size_] = 0;
    return false;
  }
  size_ += fresh;
  if (eatLf_) {  // set only when the buffer was used up, so the fresh bytes come first
    eatLf_ = false;
    if (data_[0] == '\n') pos_ = 1;
  }
  return true;
}

// A line that reaches the end of the buffer or of the file, or ends there.
bool LogLineReader::NextLineAtBufferEnd(std::string_view& line) {
  if (ended_) return false;
  const char* data = data_.get();
  size_t searchFrom = pos_;
  for (;;) {
    const size_t end = findLineEnd_(data, searchFrom, size_);
    if (end < size_) {
      line = std::string_view(data + pos_, end - pos_);
      if (data[end] == kEndOfFile) {
        ended_ = true;
        return end > pos_;
      }
      pos_ = end + 1;
      if (pos_ < size_) {
        if (data[pos_] == kLf) ++pos_;
      } else {
        eatLf_ = true;
      }
      return true;
    }
    if (atEof_) {
      ended_ = true;
      if (size_ == pos_) return false;
      line = std::string_view(data + pos_, size_ - pos_);
      pos_ = size_;
      return true;
    }
    const size_t searched = size_ - pos_;
    Refill();
    data = data_.get();
    searchFrom = pos_ + searched;
  }
}

bool LogLineReader::NextMarkedLine(std::string_view& line, Passed& passed) {
  if (ended_) return false;
  for (;;) {
    const char* data = data_.get();
    // Until the end of the file the last byte waits for the next pass: what
    // follows it decides whether an LF goes with a CR there.
    const size_t to = atEof_ ? size_ : (size_ > pos_ ? size_ - 1 : pos_);
    if (to > pos_) {
      const PassFindings found = passToMark_(data, pos_, to);
      size_t next = pos_;  // where the line after the passed ones starts
      if (found.lastCr != SIZE_MAX) next = found.lastCr + 1 + (data[found.lastCr + 1] == kLf);
      passed.lines += found.crs;
      passed.length += static_cast<int64_t>(next - pos_) - found.crs - found.crLfs;
      pos_ = next;
      if (found.event == PassFindings::kMark) {
        // Mostly the pass saw where the marked line ends, too.
        const size_t end = found.lineEnd;
        if (end != SIZE_MAX && end + 1 < size_ && data[end] == kCr) {
          line = std::string_view(data + pos_, end - pos_);
          pos_ = end + 1 + (data[end + 1] == kLf);
          return true;
        }
        return NextLine(line);
      }
      if (found.event == PassFindings::kEndOfFile) {
        ended_ = true;
        if (found.stop > pos_) {
          ++passed.lines;
          passed.length += static_cast<int64_t>(found.stop - pos_);
        }
        return false;
      }
    }
    if (atEof_) {
      ended_ = true;
      if (size_ > pos_) {
        ++passed.lines;
        passed.length += static_cast<int64_t>(size_ - pos_);
      }
      return false;
    }
    Refill();
  }
}

}  // namespace tessik

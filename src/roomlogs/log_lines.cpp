#include "roomlogs/log_lines.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

#include "platform/cancellation.h"

namespace tessik {

using namespace log_lines_detail;

namespace {

// Room around the buffer's content: a block before it (the vector loads look
// one byte back), the alignment, and after it the byte that tells whether a
// CR last in the buffer has an LF and whole blocks for the vector loads.
constexpr size_t kRoomBefore = 64;
constexpr size_t kPadding = kRoomBefore + 63 + 192;

// The last line end in [from, before), or SIZE_MAX.
size_t LastLineEndBefore(const BlockBits* bits, size_t from, size_t before) {
  for (size_t end = before; end > from;) {
    const size_t block = (end - 1) >> 6;
    const size_t blockStart = block << 6;
    uint64_t word = bits[block].lineEnds;
    if (end - blockStart < 64) word &= (uint64_t{1} << (end - blockStart)) - 1;
    if (from > blockStart) word &= ~uint64_t{0} << (from - blockStart);
    if (word != 0) return blockStart + 63 - static_cast<size_t>(std::countl_zero(word));
    end = blockStart;
  }
  return SIZE_MAX;
}

using ReadHook = std::function<void(const std::string& path, int64_t offset)>;
std::atomic<const ReadHook*> readHook = nullptr;

}  // namespace

void SetLogReadHookForTesting(ReadHook hook) {
  static std::unique_ptr<const ReadHook> current;
  std::unique_ptr<const ReadHook> next = hook ? std::make_unique<const ReadHook>(std::move(hook)) : nullptr;
  readHook.store(next.get(), std::memory_order_release);
  current = std::move(next);
}

LogLineReader::LogLineReader(const std::string& path, size_t bufferSize, std::optional<LineScanKernel> kernel,
                             size_t longestHeldLine, int64_t stopAt, std::stop_token stop)
    : LogLineReader(std::make_unique<ReadOnlyFile>(path), nullptr, bufferSize, kernel, longestHeldLine, stopAt,
                    std::move(stop)) {}

LogLineReader::LogLineReader(const ReadOnlyFile& file, size_t bufferSize, std::optional<LineScanKernel> kernel,
                             size_t longestHeldLine, int64_t stopAt, std::stop_token stop)
    : LogLineReader(nullptr, &file, bufferSize, kernel, longestHeldLine, stopAt, std::move(stop)) {}

LogLineReader::LogLineReader(std::unique_ptr<ReadOnlyFile> ownFile, const ReadOnlyFile* file, size_t bufferSize,
                             std::optional<LineScanKernel> kernel, size_t longestHeldLine, int64_t stopAt,
                             std::stop_token stop)
    : ownFile_(std::move(ownFile)),
      file_(ownFile_ ? *ownFile_ : *file),
      stop_(std::move(stop)),
      stopAt_(std::max<int64_t>(stopAt, 0)),
      markBlocks_(MarkBlocksOf(kernel.value_or(BestKernel()))),
      capacity_(std::max<size_t>(bufferSize, 1)),
      largest_(std::max({capacity_, longestHeldLine, LongLineDigest::kShortestLongLine})) {
  Grow(capacity_);
  bits_[0] = BlockBits{1, 0, 1};
  SyncCursor();
}

LogLineReader::~LogLineReader() = default;

// A new buffer of `capacity` bytes, holding the unfinished line of the old one.
void LogLineReader::Grow(size_t capacity) {
  std::unique_ptr<char[]> storage(new char[capacity + kPadding]());
  const auto address = reinterpret_cast<uintptr_t>(storage.get());
  char* data = storage.get() + kRoomBefore + ((64 - address % 64) % 64);
  const size_t kept = size_ - pos_;
  if (kept > 0) std::memcpy(data, data_ + pos_, kept);
  bufferOffset_ += static_cast<int64_t>(pos_);
  pos_ = 0;
  size_ = kept;
  storage_ = std::move(storage);
  data_ = data;
  capacity_ = capacity;
  bits_.reset(new BlockBits[capacity / 64 + 3]());
}

// The buffer holds one unfinished line and is as large as it may grow: the
// line's front passes through the digest, and only its last bytes stay: as
// many as the pieces overlap, and one more, which may yet end the line.
void LogLineReader::PassThroughPiece() {
  const std::string_view piece(data_ + pos_, size_ - pos_);
  if (lineSoFar_ == 0)
    digest_.Start(piece);
  else
    digest_.Continue(piece);
  const size_t through = piece.size() - (LongLineDigest::kOverlap + 1);
  lineSoFar_ += static_cast<int64_t>(through);
  pos_ += through;
}

// Moves the unfinished line to the front of the buffer and reads after it,
// making the buffer larger when that line fills it, up to its bound.
void LogLineReader::Refill() {
  ThrowIfStopped(stop_);  // once a buffer: a stop is seen within a millisecond, whatever the log's size
  if (size_ - pos_ == capacity_) {
    if (capacity_ < largest_)
      Grow(std::min(2 * capacity_, largest_));
    else
      PassThroughPiece();
  }
  const size_t kept = size_ - pos_;
  if (kept > 0 && pos_ > 0) std::memmove(data_, data_ + pos_, kept);
  bufferOffset_ += static_cast<int64_t>(pos_);
  pos_ = 0;
  size_ = kept;
  // Nothing at or after stopAt_ is read; the file ends there for this reader.
  const int64_t readSoFar = bufferOffset_ + static_cast<int64_t>(size_);
  const size_t room = static_cast<size_t>(std::min<int64_t>(capacity_ - kept, stopAt_ - readSoFar));
  size_t fresh = 0;
  if (!atEof_ && room > 0) {
    if (const auto* hook = readHook.load(std::memory_order_acquire)) (*hook)(file_.path(), readSoFar);
    fresh = file_.ReadAt(readSoFar, data_ + kept, room);
  }
  atEof_ = fresh == 0;
  if (atEof_ && readSoFar == stopAt_) {
    char next;
    cutShort_ = file_.ReadAt(stopAt_, &next, 1) == 1;
  }
  size_ += fresh;
  if (eatLf_ && fresh > 0) {  // set only when the buffer was used up, so the fresh bytes come first
    eatLf_ = false;
    if (data_[0] == kLf) pos_ = 1;
  }
  Mark();
}

// The one vector pass over the buffer, and a block past it that stops every search.
void LogLineReader::Mark() {
  const size_t blocks = (size_ + 63) / 64;
  data_[size_] = 0;
  markBlocks_(data_, size_, 0, blocks, bits_.get());
  bits_[blocks] = BlockBits{1, 0, 1};
  heldEnd_ = ended_ || lineSoFar_ > 0 ? 0 : size_;
}

void LogLineReader::End() {
  ended_ = true;
  heldEnd_ = 0;
}

// The line from pos_ to `end`: a view of the buffer, or for a line that has
// partly passed through, its stand-in.
std::string_view LogLineReader::HandOut(size_t end) {
  const std::string_view rest(data_ + pos_, end - pos_);
  if (lineSoFar_ == 0) return rest;
  digest_.Continue(rest);
  const std::string_view standIn = digest_.StandIn(rest);
  standIn_ = standIn.data();
  standInLength_ = lineSoFar_ + static_cast<int64_t>(rest.size());
  lineSoFar_ = 0;
  heldEnd_ = ended_ ? 0 : size_;
  return standIn;
}

// A line that reaches the end of the buffer or of the file, or ends there.
bool LogLineReader::NextLineAtBufferEnd(std::string_view& line) {
  if (ended_) return false;
  const bool found = FindLineAtBufferEnd(line);
  SyncCursor();
  return found;
}

bool LogLineReader::FindLineAtBufferEnd(std::string_view& line) {
  for (;;) {
    const size_t end = NextBit<&BlockBits::lineEnds>(bits_.get(), pos_);
    if (end < size_) {
      const bool empty = end == pos_ && lineSoFar_ == 0;
      line = HandOut(end);
      if (data_[end] == kEndOfFileByte) {
        endOfFileByte_ = true;
        End();
        return !empty;
      }
      pos_ = end + 1;
      if (pos_ < size_) {
        if (data_[pos_] == kLf) ++pos_;
      } else {
        eatLf_ = true;
      }
      return true;
    }
    if (atEof_) {
      // A line cut short by stopAt is no line.
      const bool empty = (size_ == pos_ && lineSoFar_ == 0) || cutShort_;
      End();
      if (empty) return false;
      line = HandOut(size_);
      pos_ = size_;
      return true;
    }
    Refill();
  }
}

// The lines that end with the CRs counted, the first of them with whatever
// of it has passed through already.
void LogLineReader::PassLines(const PassCounts& counts, Passed& passed) {
  if (counts.crs == 0) return;
  const size_t next = counts.lastCr + 1 + (data_[counts.lastCr + 1] == kLf);
  passed.lines += counts.crs;
  passed.length += static_cast<int64_t>(next - pos_) - counts.crs - counts.crLfs + lineSoFar_;
  lineSoFar_ = 0;
  pos_ = next;
  heldEnd_ = ended_ ? 0 : size_;
}

bool LogLineReader::NextMarkedLineAtBufferEnd(std::string_view& line, Passed& passed) {
  if (ended_) return false;
  const bool found = FindMarkedLineAtBufferEnd(line, passed);
  SyncCursor();
  return found;
}

bool LogLineReader::FindMarkedLineAtBufferEnd(std::string_view& line, Passed& passed) {
  // The line from pos_ to `end` is the last one: passed over unless empty.
  auto passLastLine = [&](size_t end) {
    End();
    if ((end > pos_ || lineSoFar_ > 0) && !(cutShort_ && end == size_)) {
      ++passed.lines;
      passed.length += static_cast<int64_t>(end - pos_) + lineSoFar_;
    }
    lineSoFar_ = 0;
    return false;
  };
  for (;;) {
    if (pos_ < size_) {
      // Until the end of the file the last byte waits: what follows it
      // decides whether an LF goes with a CR there.
      const size_t limit = atEof_ ? size_ : size_ - 1;
      PassCounts counts = PassToStop(bits_.get(), pos_);
      if (counts.stop >= limit) {
        counts.stop = limit;
        if (counts.lastCr != SIZE_MAX && counts.lastCr >= limit) {
          --counts.crs;  // with no LF counted: data_[size_] is 0
          counts.lastCr = LastLineEndBefore(bits_.get(), pos_, limit);
        }
      }
      PassLines(counts, passed);
      if (counts.stop < limit) {
        if (data_[counts.stop] == kEndOfFileByte) {
          endOfFileByte_ = true;
          return passLastLine(counts.stop);
        }
        SyncCursor();
        return NextLine(line);  // the marked line
      }
    }
    if (atEof_) return passLastLine(size_);
    Refill();
  }
}

}  // namespace tessik

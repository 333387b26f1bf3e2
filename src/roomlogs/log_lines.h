#pragma once
// Reading a room log as the host writes it: a line ends at a CR, and an LF
// right after the CR is eaten with it (an LF anywhere else is an ordinary
// byte); the first 0x1A byte ends the file. A last line without its CR still
// counts.
//
// One reused buffer is filled by positioned reads of the open log (so that
// several readers may share one open file); after each read one vector pass
// marks the bytes that matter (log_line_kernels.h), and lines are views into
// the buffer found from those marks. Only a line that straddles a refill is
// moved (to the front of the buffer). Most lines of a log are article body
// lines whose text nobody looks at: the reader can pass over them up to the
// next line holding the host's end-of-article mark (a blank followed by a
// backspace), counting them and their bytes without cutting them one by one.
//
// Memory stays bounded whatever the file holds. The buffer grows for a long
// line, up to a bound (1 MiB unless asked otherwise); a longer line passes
// through it in pieces and is handed out as a stand-in that the line
// recognisers judge as they would judge the whole line (long_line.h), its
// length told by LengthOf.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/read_only_file.h"
#include "roomlogs/log_line_kernels.h"
#include "roomlogs/long_line.h"

namespace tessik {

// How much one read asks for.
inline constexpr size_t kLogReadBufferSize = size_t{1} << 18;
// The longest line the buffer grows to hold whole.
inline constexpr size_t kLongestHeldLogLine = size_t{1} << 20;

class LogLineReader {
 public:
  using LineScanKernel = log_lines_detail::LineScanKernel;

  // Throws Error when the file cannot be opened. Without a kernel, the best
  // one this processor runs marks the buffer; one it cannot run gives the
  // portable one. The buffer holds max(bufferSize, longestHeldLine) bytes at
  // the most (and never less than 256 for a long line). No byte at or after
  // stopAt is read: the file ends there, and a line it cuts short is none.
  // Once `stop` is requested, the next refill of the buffer throws Cancelled.
  explicit LogLineReader(const std::string& path, size_t bufferSize = kLogReadBufferSize,
                         std::optional<LineScanKernel> kernel = std::nullopt,
                         size_t longestHeldLine = kLongestHeldLogLine, int64_t stopAt = INT64_MAX,
                         std::stop_token stop = {});
  // The same over a log that is open already and stays open while the
  // reader lives; other readers may read it at the same time.
  explicit LogLineReader(const ReadOnlyFile& file, size_t bufferSize = kLogReadBufferSize,
                         std::optional<LineScanKernel> kernel = std::nullopt,
                         size_t longestHeldLine = kLongestHeldLogLine, int64_t stopAt = INT64_MAX,
                         std::stop_token stop = {});
  ~LogLineReader();
  LogLineReader(const LogLineReader&) = delete;
  LogLineReader& operator=(const LogLineReader&) = delete;

  // The next line, valid until the next call; false at the end of the file.
  // Throws Error when the file cannot be read.
  bool NextLine(std::string_view& line) {
    using namespace log_lines_detail;
    // Mostly the line and its line end lie whole in the buffer. The line ends
    // come one after the other from the block bits; whether an end is a CR
    // (not a 0x1A) and has an LF after it is in the bits too.
    size_t block = cursorBlock_;
    uint64_t ends = cursorEnds_;
    while (ends == 0) ends = bits_[++block].lineEnds;
    const unsigned at = static_cast<unsigned>(std::countr_zero(ends));
    const size_t end = (block << 6) + at;
    if (end + 1 < heldEnd_ && (bits_[block].stops >> at & 1) == 0) {
      line = std::string_view(data_ + pos_, end - pos_);
      pos_ = end + 1 + (bits_[block].crLfs >> at & 1);
      cursorBlock_ = block;
      cursorEnds_ = ends & (ends - 1);
      return true;
    }
    return NextLineAtBufferEnd(line);
  }

  // Lines passed over: how many, and their lengths (without line ends) summed.
  struct Passed {
    int64_t lines = 0;
    int64_t length = 0;
  };

  // Passes over lines up to the next one that holds a blank directly followed
  // by a backspace, adds them to `passed`, and returns that line as NextLine
  // would. False at the end of the file: every line left was passed over.
  bool NextMarkedLine(std::string_view& line, Passed& passed) {
    using namespace log_lines_detail;
    // Mostly the marked line, and its line end, lie in the buffer. A stop
    // that is no line end is a mark (not a 0x1A).
    if (pos_ < heldEnd_) {
      const PassCounts counts = PassToStop(bits_.get(), pos_);
      const size_t stop = counts.stop;
      if (stop + 1 < heldEnd_ && (bits_[stop >> 6].lineEnds >> (stop & 63) & 1) == 0) {
        const size_t end = NextBit<&BlockBits::lineEnds>(bits_.get(), stop);
        const BlockBits& bits = bits_[end >> 6];
        const unsigned at = end & 63;
        if (end + 1 < heldEnd_ && (bits.stops >> at & 1) == 0) {
          const size_t start = counts.crs == 0 ? pos_ : counts.lastCr + 1 + CrLfAt(counts.lastCr);
          passed.lines += counts.crs;
          passed.length += static_cast<int64_t>(start - pos_) - counts.crs - counts.crLfs;
          line = std::string_view(data_ + start, end - start);
          pos_ = end + 1 + (bits.crLfs >> at & 1);
          cursorBlock_ = end >> 6;
          cursorEnds_ = bits.lineEnds & (~uint64_t{0} << at << 1);
          return true;
        }
      }
    }
    return NextMarkedLineAtBufferEnd(line, passed);
  }

  // The length of a line just handed out: its size, or for a stand-in the
  // length of the line it stands for.
  int64_t LengthOf(std::string_view line) const {
    return line.data() == standIn_ ? standInLength_ : static_cast<int64_t>(line.size());
  }
  // False for a stand-in: the line was too long to hold.
  bool IsWhole(std::string_view line) const { return line.data() != standIn_; }
  // Where a line just handed out starts in the file; -1 for a stand-in.
  int64_t OffsetOf(std::string_view line) const { return IsWhole(line) ? bufferOffset_ + (line.data() - data_) : -1; }

  // The bytes the buffer holds now: never more than its bound.
  size_t BufferCapacity() const { return capacity_; }

  // Before the first line: the reading starts at `offset`, the start of a
  // line, as if the file began there.
  void StartAt(int64_t offset) { bufferOffset_ = offset; }
  // The file's size when it was opened.
  int64_t FileSize() const { return file_.size(); }
  // True once a 0x1A byte has ended the file.
  bool EndedAtEndOfFileByte() const { return endOfFileByte_; }

 private:
  LogLineReader(std::unique_ptr<ReadOnlyFile> ownFile, const ReadOnlyFile* file, size_t bufferSize,
                std::optional<LineScanKernel> kernel, size_t longestHeldLine, int64_t stopAt, std::stop_token stop);

  // The line-end cursor back at pos_.
  void SyncCursor() {
    cursorBlock_ = pos_ >> 6;
    cursorEnds_ = bits_[cursorBlock_].lineEnds & (~uint64_t{0} << (pos_ & 63));
  }

  // 1 when the CR at `at` has an LF after it.
  size_t CrLfAt(size_t at) const { return bits_[at >> 6].crLfs >> (at & 63) & 1; }

  bool NextLineAtBufferEnd(std::string_view& line);
  bool NextMarkedLineAtBufferEnd(std::string_view& line, Passed& passed);
  bool FindLineAtBufferEnd(std::string_view& line);
  bool FindMarkedLineAtBufferEnd(std::string_view& line, Passed& passed);
  void PassLines(const log_lines_detail::PassCounts& counts, Passed& passed);
  std::string_view HandOut(size_t end);
  void Refill();
  void Grow(size_t capacity);
  void PassThroughPiece();
  void Mark();
  void End();

  std::unique_ptr<ReadOnlyFile> ownFile_;  // the log opened for this reader alone
  const ReadOnlyFile& file_;               // read only by positioned reads
  std::stop_token stop_;
  int64_t stopAt_;
  bool cutShort_ = false;  // the file goes on after stopAt_
  log_lines_detail::MarkBlocksFunction markBlocks_;
  size_t capacity_;  // bytes the buffer holds now
  size_t largest_;   // the most it may hold
  std::unique_ptr<char[]> storage_;
  char* data_ = nullptr;  // 64-byte aligned, inside storage_
  std::unique_ptr<log_lines_detail::BlockBits[]> bits_;
  size_t size_ = 0;  // bytes in the buffer
  size_t pos_ = 0;   // where the next line starts
  // The line ends at or after pos_ in block cursorBlock_ (the next ones come
  // from the blocks after it).
  size_t cursorBlock_ = 0;
  uint64_t cursorEnds_ = 0;
  size_t heldEnd_ = 0;          // size_, or 0 when no line may be handed out from the buffer as it stands
  bool eatLf_ = false;          // the buffer ended with a CR: an LF first in the next one is eaten
  bool atEof_ = false;          // the file has nothing more
  bool ended_ = false;          // the last line has been handed out (or a 0x1A reached)
  bool endOfFileByte_ = false;  // a 0x1A ended the file
  int64_t bufferOffset_ = 0;    // where data_[0] lies in the file

  // A line too long for the buffer: the bytes of it that have passed
  // through (0 for none), what is kept of them, and the last stand-in.
  int64_t lineSoFar_ = 0;
  LongLineDigest digest_;
  const char* standIn_ = nullptr;
  int64_t standInLength_ = 0;
};

// For tests: called on the reading thread before each read of a log by a
// LogLineReader, with the log's path and where the read starts; set while no
// log is being read (an empty hook: none).
void SetLogReadHookForTesting(std::function<void(const std::string& path, int64_t offset)> hook);

// Calls onLine(std::string_view line) for every line until it returns false
// or the file ends. Throws Error when the file cannot be opened or read.
template <typename OnLine>
void ForEachLogLine(const std::string& path, OnLine&& onLine, size_t bufferSize = kLogReadBufferSize) {
  LogLineReader reader(path, bufferSize);
  std::string_view line;
  while (reader.NextLine(line))
    if (!onLine(line)) return;
}

}  // namespace tessik

#pragma once
// What the room-log reader keeps of a line too long for its buffer. Such a
// line passes through the buffer in pieces, and only what the line
// recognisers look at stays: its first and last bytes and whether it holds
// "MES(", "):" or an end mark (a blank and a backspace) anywhere. From these
// the reader makes a stand-in line that every recogniser judges as it would
// judge the whole line; the line's length is kept beside it.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessik {

class LongLineDigest {
 public:
  // Bytes kept of each end of the line.
  static constexpr size_t kEdgeBytes = 64;
  // Pieces overlap by this much, so a mark across two pieces is seen whole.
  static constexpr size_t kOverlap = kEdgeBytes;
  // No line this short is ever held in pieces: head and tail never overlap,
  // and the stand-in is longer than any recogniser's shortest line, as the
  // line itself is.
  static constexpr size_t kShortestLongLine = 256;

  // The first piece of a line: it holds the line's first bytes.
  void Start(std::string_view piece);
  // Each further piece begins with the last kOverlap bytes of the one before.
  void Continue(std::string_view piece);
  // The stand-in line, after the last piece (at least kEdgeBytes long). Valid
  // until the next Start.
  std::string_view StandIn(std::string_view lastPiece);

 private:
  void Look(std::string_view piece);

  std::string head_;
  std::string standIn_;
  bool hasMes_ = false;
  bool hasRoomColon_ = false;
  bool hasMark_ = false;
};

}  // namespace tessik

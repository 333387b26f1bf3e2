#include "roomlogs/long_line.h"

#include <utility>

namespace tessik {
namespace {

// Texts the recognisers search for anywhere in a line.
constexpr std::string_view kRoomMarker = "MES(";
constexpr std::string_view kRoomColon = "):";
constexpr std::string_view kEndMark = " \b";

// Parts of a stand-in are kept apart by a byte no searched text holds.
constexpr char kSeparator = '\0';

}  // namespace

void LongLineDigest::Start(std::string_view piece) {
  head_.assign(piece.substr(0, kEdgeBytes));
  hasMes_ = hasRoomColon_ = hasMark_ = false;
  Look(piece);
}

void LongLineDigest::Continue(std::string_view piece) { Look(piece); }

void LongLineDigest::Look(std::string_view piece) {
  hasMes_ = hasMes_ || piece.find(kRoomMarker) != std::string_view::npos;
  hasRoomColon_ = hasRoomColon_ || piece.find(kRoomColon) != std::string_view::npos;
  hasMark_ = hasMark_ || piece.find(kEndMark) != std::string_view::npos;
}

std::string_view LongLineDigest::StandIn(std::string_view lastPiece) {
  const std::string_view tail = lastPiece.substr(lastPiece.size() - kEdgeBytes);
  standIn_.clear();
  standIn_.append(head_.data(), head_.size());
  for (auto [held, text] : {std::pair{hasMes_, kRoomMarker}, {hasRoomColon_, kRoomColon}, {hasMark_, kEndMark}}) {
    standIn_.push_back(kSeparator);
    if (held) standIn_.append(text.data(), text.size());
  }
  standIn_.push_back(kSeparator);
  standIn_.append(tail.data(), tail.size());
  return standIn_;
}

}  // namespace tessik

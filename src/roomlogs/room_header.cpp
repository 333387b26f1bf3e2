#include "roomlogs/room_header.h"

#include "platform/file_system.h"
#include "roomlogs/line_recognisers.h"
#include "roomlogs/log_lines.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

// A log begins with its room header: reads of 64 KiB find it in the first,
// and nothing after the first 4 MiB is read, so a file without a header is
// not read to its end.
constexpr size_t kHeaderReadSize = size_t{64} << 10;
constexpr int64_t kHeaderSearchBytes = int64_t{4} << 20;

}  // namespace

std::string FindRoomHeader(const std::string& nativePath, LogPlace place, const std::stop_token& stop) {
  if (nativePath.empty()) return {};
  auto entry = LocalFileSystem().Stat(nativePath);
  if (!entry || entry->isFolder) return {};

  const bool inPatio = place == LogPlace::kPatio;
  LogLineReader reader(nativePath, kHeaderReadSize, std::nullopt, kLongestHeldLogLine, kHeaderSearchBytes, stop);
  std::string_view line;
  while (reader.NextLine(line)) {
    // A line too long to hold whole (a MiB and more) names no room.
    if (!reader.IsWhole(line)) continue;
    if (IsRoomHeaderLine(line) || IsRoomHeaderLineFullYear(line) || (inPatio && IsPatioHeaderLine(line)))
      return std::string(line);
  }
  return {};
}

std::string RoomNameFromHeader(std::string_view header) {
  const size_t L = header.size();
  if (L < 2) return {};
  // 1-based positions: P of the first "MES(", K of the last blank at or before L-2.
  size_t found = header.find("MES(");
  size_t P = found == std::string_view::npos ? 0 : found + 1;
  size_t lastBlank = header.substr(0, L - 2).rfind(' ');
  if (lastBlank == std::string_view::npos) return {};
  size_t K = lastBlank + 1;
  size_t first = P + 8;
  if (K < first) return {};
  return std::string(header.substr(first - 1, K - first + 1));
}

std::string CompactionDateOf(std::string_view header) {
  if (header.size() < 10) return {};
  return std::string(header.substr(header.size() - 10, 8));
}

const std::string& UnknownCompactionDate() {
  static const std::string kUnknown = Sjis("(不明)");
  return kUnknown;
}

}  // namespace tessik

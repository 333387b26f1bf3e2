#include "roomlogs/room_header.h"

#include "platform/file_system.h"
#include "roomlogs/line_recognisers.h"
#include "roomlogs/log_lines.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {

bool PatioHeaderCounts(const std::string& nativePath) {
  return UpperAscii(nativePath).find("/PATIO/") != std::string::npos;
}

std::string FindRoomHeader(const std::string& nativePath, const std::stop_token& stop) {
  if (nativePath.empty()) return {};
  auto entry = LocalFileSystem().Stat(nativePath);
  if (!entry || entry->isFolder) return {};

  const bool inPatio = PatioHeaderCounts(nativePath);
  std::string header;
  ForEachLogLine(
      nativePath,
      [&](std::string_view line) {
        if (IsRoomHeaderLine(line) || IsRoomHeaderLineFullYear(line) || (inPatio && IsPatioHeaderLine(line))) {
          header.assign(line);
          return false;
        }
        return true;
      },
      kLogReadBufferSize, stop);
  return header;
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

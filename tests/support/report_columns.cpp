#include "support/report_columns.h"

#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik::testing {

std::string Trimmed(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string ShownDate(const std::string& iso) {
  if (iso.empty()) return Sjis("(不明)");
  return iso.substr(2, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(8, 2);
}

std::string ShownStamp(const std::string& iso, UpdateStampForm form) {
  std::string yy = iso.substr(2, 2), mm = iso.substr(5, 2), dd = iso.substr(8, 2);
  if (form == UpdateStampForm::kDashesToTheMinute) return yy + "-" + mm + "-" + dd + " " + iso.substr(11, 5);
  return yy + "/" + mm + "/" + dd + " " + iso.substr(11, 8);
}

std::string ShownGain(int64_t gainBytes, int64_t gainClusters) {
  if (gainBytes == 0) return "0";
  return (gainClusters != 0 ? "*" : "") + std::to_string(gainBytes / 1024 + 1) + "KB";
}

std::string WithoutPatio(const std::string& forum) {
  return forum.size() >= 6 && EqualsNoCase(forum.substr(0, 6), "PATIO\\") ? forum.substr(6) : forum;
}

DetailLine ParseDetailLine(const std::string& line, size_t stampLength) {
  DetailLine parsed;
  parsed.gain = Trimmed(line.substr(line.size() - 6));
  while (!parsed.gain.empty() && parsed.gain.front() == ' ') parsed.gain.erase(0, 1);
  parsed.size = std::stoll(line.substr(line.size() - 14, 8));
  std::string front = line.substr(0, line.size() - 14);
  parsed.stamp = front.substr(front.size() - 1 - stampLength, stampLength);
  parsed.compaction = Trimmed(front.substr(front.size() - 2 - stampLength - 8, 8));
  parsed.label = Trimmed(line.substr(0, 21));
  parsed.room = Trimmed(line.substr(22, 41));
  return parsed;
}

}  // namespace tessik::testing

#include "reports/report_file.h"

#include "platform/file_replace.h"

namespace tessik {

void WriteReportFile(const std::string& nativePath, const std::vector<std::string>& cp932Lines) {
  std::string bytes;
  for (const auto& line : cp932Lines) {
    bytes += line;
    bytes += "\r\n";
  }
  WriteFileBytes(nativePath, bytes);
}

void WriteFileBytes(const std::string& nativePath, const std::string& bytes) { ReplaceFile(nativePath, bytes); }

}  // namespace tessik

#include "exports/csv_table.h"

namespace tessik {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool NeedsQuotes(std::string_view field) {
  if (field.find_first_of(",\"\r\n") != std::string_view::npos) return true;
  return !field.empty() && (IsBlank(field.front()) || IsBlank(field.back()));
}

}  // namespace

std::string CsvField(std::string_view utf8) {
  if (!NeedsQuotes(utf8)) return std::string(utf8);
  std::string quoted = "\"";
  for (char c : utf8) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string CsvTextCell(std::string_view utf8) {
  if (utf8.empty() || std::string_view("=+-@\t\r").find(utf8.front()) == std::string_view::npos)
    return std::string(utf8);
  return "'" + std::string(utf8);
}

CsvTable::CsvTable(const std::vector<std::string>& header) : bytes_("\xEF\xBB\xBF") { AddRecord(header); }

void CsvTable::AddRecord(const std::vector<std::string>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) bytes_ += ',';
    bytes_ += CsvField(fields[i]);
  }
  bytes_ += "\r\n";
}

}  // namespace tessik

#pragma once
// A table written as CSV the way spreadsheet programs read Japanese text:
// RFC 4180 records ended by CR LF, UTF-8 behind a byte-order mark, one header
// record first.

#include <string>
#include <string_view>
#include <vector>

namespace tessik {

class CsvTable {
 public:
  // Starts the table with its header record; the fields are UTF-8.
  explicit CsvTable(const std::vector<std::string>& header);

  void AddRecord(const std::vector<std::string>& fields);

  // The byte-order mark and every record.
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// One field as a record holds it: quoted, with its quotes doubled, when it
// holds a comma, a quote or a line break, or starts or ends with a blank
// (which some readers would drop otherwise).
std::string CsvField(std::string_view utf8);

// A text as a cell that a spreadsheet takes as text: one that starts with
// "=", "+", "-", "@", a tab or a CR would be read as a formula, and gets an
// apostrophe in front (which the cell then shows).
std::string CsvTextCell(std::string_view utf8);

}  // namespace tessik

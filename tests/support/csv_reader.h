#pragma once
// Reads a CSV file back with libcsv in its strict mode, blanks kept, for the
// tests of the exports and of tessik-cli.

#include <string>
#include <vector>

namespace tessik::testing {

using CsvRecords = std::vector<std::vector<std::string>>;

// The records of `bytes` (after a UTF-8 byte-order mark, which it requires);
// false with `error` set when the text is not well-formed CSV.
bool ReadCsv(const std::string& bytes, CsvRecords& records, std::string& error);

}  // namespace tessik::testing

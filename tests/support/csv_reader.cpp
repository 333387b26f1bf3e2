#include "support/csv_reader.h"

#include <csv.h>

namespace tessik::testing {
namespace {

struct Reading {
  CsvRecords records;
  std::vector<std::string> record;
};

void OnField(void* data, size_t length, void* reading) {
  static_cast<Reading*>(reading)->record.emplace_back(static_cast<const char*>(data), length);
}

void OnRecordEnd(int, void* reading) {
  auto* r = static_cast<Reading*>(reading);
  r->records.push_back(std::move(r->record));
  r->record.clear();
}

int NoBlanks(unsigned char) { return 0; }

}  // namespace

bool ReadCsv(const std::string& bytes, CsvRecords& records, std::string& error) {
  const std::string bom = "\xEF\xBB\xBF";
  if (!bytes.starts_with(bom)) {
    error = "no byte-order mark";
    return false;
  }
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
    error = "csv_init failed";
    return false;
  }
  csv_set_space_func(&parser, NoBlanks);
  Reading reading;
  const std::string body = bytes.substr(bom.size());
  bool ok = csv_parse(&parser, body.data(), body.size(), OnField, OnRecordEnd, &reading) == body.size() &&
            csv_fini(&parser, OnField, OnRecordEnd, &reading) == 0;
  if (!ok) error = csv_strerror(csv_error(&parser));
  csv_free(&parser);
  records = std::move(reading.records);
  return ok;
}

}  // namespace tessik::testing

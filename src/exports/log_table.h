#pragma once
// The one shape behind every export: a list of logs, each with its forum,
// file, room, dates and size, and for the detail lists the figures of its
// analysis. Written as a CSV table or as a JSON document.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"

namespace tessik {

struct ExportedFigures {
  int64_t retainedBytes = 0;
  int64_t gainBytes = 0;     // size minus retained bytes
  int64_t gainClusters = 0;  // whole clusters freed
  int64_t clusterSize = 0;
  bool irregular = false;
};

struct ExportedLog {
  std::string forum;           // CP932 relative folder
  std::string file;            // CP932, as the report shows it
  std::string room;            // CP932, as the report shows it
  std::string lastCompaction;  // "yy/mm/dd" or "(不明)"
  DateTime updated;
  int64_t sizeBytes = 0;
  std::optional<ExportedFigures> figures;  // the detail lists only
};

struct LogTable {
  bool withFigures = false;  // the columns of the detail lists
  DateTime generated;
  std::vector<std::string> forums;  // CP932 relative folders, in report order
  std::vector<ExportedLog> logs;    // in report order
};

// A header record of the JSON field names, then one record per log.
std::string LogTableCsv(const LogTable& table);

// {"generated", "forums", "logs": [{"forum", "file", "room",
// "lastCompaction", "updated", "sizeBytes", ...}]}, ended by a line break.
std::string LogTableJson(const LogTable& table);

}  // namespace tessik

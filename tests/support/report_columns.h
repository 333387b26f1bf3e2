#pragma once
// The text reports' columns read back, and the exports' values shown as the
// text reports show them, for the tests that compare the CSV and JSON
// exports with the text reports of the same rows.

#include <cstdint>
#include <string>
#include <string_view>

#include "reports/detail_row.h"

namespace tessik::testing {

// Without the blanks that pad it on the right.
std::string Trimmed(std::string_view text);

// "1997-01-23" as the reports write it, "97/01/23"; empty as "(不明)" (CP932).
std::string ShownDate(const std::string& iso);

// "2001-02-03T04:05:06" as "yy/mm/dd hh:nn:ss" or "yy-mm-dd hh:nn".
std::string ShownStamp(const std::string& iso, UpdateStampForm form);

// The predicted gain column from the exported figures.
std::string ShownGain(int64_t gainBytes, int64_t gainClusters);

// A forum's folder as the first column of a detail report shows it.
std::string WithoutPatio(const std::string& forum);

// The columns of a detail report line (CP932), read from its right end.
struct DetailLine {
  std::string label, room, compaction, stamp;
  int64_t size = 0;
  std::string gain;
};
// `stampLength`: 14 for "yy-mm-dd hh:nn", 17 for "yy/mm/dd hh:nn:ss".
DetailLine ParseDetailLine(const std::string& line, size_t stampLength);

}  // namespace tessik::testing

#pragma once
// One row of the detail list: six texts (CP932), in column order.

#include <string>

namespace tessik {

struct DetailRow {
  std::string FileLabel;  // file, or forum folder, a blank and file
  std::string RoomName;
  std::string LastCompaction;  // "yy/mm/dd" or "(不明)"
  std::string UpdateStamp;     // a date and time of the file
  std::string FileSize;        // decimal bytes
  std::string Gain;            // "0", "<k>KB" or "*<k>KB"
};

}  // namespace tessik

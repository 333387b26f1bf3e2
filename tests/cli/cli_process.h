#pragma once
// Runs tessik-cli as a process, with its standard output and error caught in
// files of a scratch folder.

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tessik {

struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

// The command finds no host on this machine unless `winePrefix` names one;
// its cache of analyses is the folder "cache" of `dir`.
ProcessResult RunCli(const testing::TempDir& dir, const std::vector<std::string>& words,
                     const std::string& winePrefix = "");

}  // namespace tessik

#pragma once
// The command line of tessik-cli. The common options may stand anywhere; the
// first word that is no option names the subcommand, and every other word
// (options the common set does not know too) is the subcommand's to read.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/date_time.h"

namespace tessik {

// A command line that cannot be read: exit status 2 with the usage.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& utf8Message) : std::runtime_error(utf8Message) {}
};

struct CliOptions {
  std::optional<std::string> hostFolder;  // --host DIR (native)
  std::optional<std::string> logFolder;   // --log-folder DIR (native)
  std::optional<int64_t> clusterSize;     // --cluster-size N
  std::optional<DateTime> now;            // --now "yyyy/mm/dd hh:nn:ss"
  std::optional<std::string> outputPath;  // -o FILE
  std::optional<unsigned> jobs;           // --jobs N: threads that read logs (default: one per core)
  bool noCache = false;                   // --no-cache: every log read afresh, nothing kept
  bool help = false;
  bool version = false;
  std::string subcommand;
  std::vector<std::string> arguments;  // the subcommand's own words
};

// Throws UsageError. "--name=value" is read like "--name value"; "--" ends the
// common options.
CliOptions ParseCommandLine(const std::vector<std::string>& words);

}  // namespace tessik

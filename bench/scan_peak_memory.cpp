// Scans one log in a fresh process and prints the process's peak resident
// memory, so the figure holds the scan and nothing else.
//
//   scan_peak_memory LOG  ->  "peak_rss_kib=N before_kib=N articles=N lines=N"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "roomlogs/log_analysis.h"

namespace {

// VmHWM belongs to this program's own memory map. (getrusage's ru_maxrss
// would also hold the peak of the process that spawned this one, when it
// shared its memory until the exec.)
long PeakResidentKib() {
  long kib = -1;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status))
      if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
  }
  return kib;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LOG\n", argv[0]);
    return 2;
  }
  try {
    const long before = PeakResidentKib();
    tessik::LogAnalysis analysis;
    tessik::ScanArticles(argv[1], analysis);
    std::printf("peak_rss_kib=%ld before_kib=%ld articles=%zu lines=%lld\n", PeakResidentKib(), before,
                analysis.Articles.size(), static_cast<long long>(analysis.LineCount));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}

// Runs one reader of large host files in a fresh process and prints the
// process's peak resident memory, so the figure holds that reader and
// nothing else:
//
//   scan_peak_memory [scan] LOG     the article scan of a room log
//   scan_peak_memory rooms FOLDER   the room list of a forum folder (room
//                                   headers, MES.LOG, ARLIST.DAT)
//
//   ->  "peak_rss_kib=N before_kib=N" and what was found

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "platform/file_system.h"
#include "roomlogs/log_analysis.h"
#include "roomlogs/room_list.h"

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
  const std::string mode = argc == 3 ? argv[1] : "scan";
  if (argc < 2 || argc > 3 || (mode != "scan" && mode != "rooms")) {
    std::fprintf(stderr, "usage: %s [scan] LOG | rooms FOLDER\n", argv[0]);
    return 2;
  }
  const std::string path = argv[argc - 1];
  try {
    const long before = PeakResidentKib();
    if (mode == "scan") {
      tessik::LogAnalysis analysis;
      tessik::ScanArticles(path, analysis);
      std::printf("peak_rss_kib=%ld before_kib=%ld articles=%zu lines=%lld\n", PeakResidentKib(), before,
                  analysis.Articles.size(), static_cast<long long>(analysis.LineCount));
    } else {
      const auto rows = tessik::BuildRoomList(tessik::LocalFileSystem(), path, tessik::LogPlace::kForum,
                                              tessik::RoomSortKey::FileName, tessik::SortDirection::kAscending);
      std::printf("peak_rss_kib=%ld before_kib=%ld rooms=%zu\n", PeakResidentKib(), before, rows.size());
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}

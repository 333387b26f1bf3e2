#include "platform/work_in_order.h"

#include <algorithm>

#include "platform/read_only_file.h"

namespace tessik {

unsigned DefaultJobs() {
  unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? cores : 1;
}

unsigned JobsWithinOpenFiles(unsigned jobs) {
  constexpr size_t kProgramsOwn = 32;
  constexpr size_t kEachJobs = 2;
  const size_t most = MostFilesOpenAtOnce();
  const size_t within = most > kProgramsOwn + kEachJobs ? (most - kProgramsOwn) / kEachJobs : 1;
  return static_cast<unsigned>(std::min<size_t>(jobs, within));
}

}  // namespace tessik

#include "platform/work_in_order.h"

namespace tessik {

unsigned DefaultJobs() {
  unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? cores : 1;
}

}  // namespace tessik

#include "cli/interrupt_stop.h"

#include <pthread.h>

namespace tessik {
namespace {

sigset_t InterruptSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  return set;
}

}  // namespace

InterruptStop::InterruptStop() {
  const sigset_t interrupt = InterruptSet();
  pthread_sigmask(SIG_BLOCK, &interrupt, &previous_);
  watcher_ = std::jthread([this](std::stop_token ended) {
    const sigset_t set = InterruptSet();
    int signal = 0;
    while (sigwait(&set, &signal) == 0 && !ended.stop_requested()) source_.request_stop();
  });
}

// The watcher is woken by a SIGINT of its own, sent to it alone.
InterruptStop::~InterruptStop() {
  watcher_.request_stop();
  pthread_kill(watcher_.native_handle(), SIGINT);
  watcher_.join();
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace tessik

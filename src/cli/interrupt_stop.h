#pragma once
// Ctrl-C (SIGINT) as a request to stop the command: the signal is blocked in
// every thread of the program and waited for by one watcher thread, which
// requests the stop (a signal handler may not).

#include <csignal>
#include <stop_token>
#include <thread>

namespace tessik {

class InterruptStop {
 public:
  // Blocks SIGINT in the calling thread, and so in the threads it starts
  // afterwards; construct it before any other thread.
  InterruptStop();
  // The watcher ends and SIGINT is unblocked again.
  ~InterruptStop();
  InterruptStop(const InterruptStop&) = delete;
  InterruptStop& operator=(const InterruptStop&) = delete;

  std::stop_token Token() const { return source_.get_token(); }

 private:
  sigset_t previous_;
  std::stop_source source_;
  std::jthread watcher_;
};

}  // namespace tessik

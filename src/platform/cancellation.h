#pragma once
// A long command that the user stops: the work looks at its stop token at
// short intervals and leaves by throwing Cancelled, which the front ends take
// as "stopped", never as a failure.

#include <exception>
#include <stop_token>

namespace tessik {

class Cancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "cancelled"; }
};

inline void ThrowIfStopped(const std::stop_token& stop) {
  if (stop.stop_requested()) throw Cancelled();
}

}  // namespace tessik

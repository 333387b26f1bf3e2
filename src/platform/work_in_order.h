#pragma once
// The items of a list worked on by a few threads, their results taken in the
// list's order on the calling thread, so that what is built from them is the
// same as from one thread working item after item. An item's failure counts
// when its turn comes: the error reported is the one a single thread would
// have met first.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/cancellation.h"

namespace tessik {

// The threads a collection may use by default: one per core.
unsigned DefaultJobs();

// The threads that may work at once when `jobs` are asked for: each may hold
// a file or two open, and the program's own files (the cache, a report, the
// window's) stay open beside them, within what the process may open.
unsigned JobsWithinOpenFiles(unsigned jobs);

// For each index i from 0 to count - 1, in order, on the calling thread:
// before(i), then take(i, work(i)). work(i, stop) runs ahead of its turn on
// one of `jobs` threads (JobsWithinOpenFiles of them at most: the work reads
// files): jobs - 1 helpers and the calling thread, which works
// on the items no thread has taken yet while the one whose turn it is is not
// done (all on the calling thread when jobs is 1). Throws Cancelled once
// `stop` is requested (an item whose turn has come after that is not taken);
// rethrows what work(i) threw when its turn comes, and what before or take
// throw; the threads have ended when it returns or throws.
template <typename Result>
void WorkInOrder(size_t count, unsigned jobs, const std::stop_token& stop,
                 const std::function<Result(size_t, const std::stop_token&)>& work,
                 const std::function<void(size_t)>& before, const std::function<void(size_t, Result&&)>& take) {
  jobs = JobsWithinOpenFiles(jobs);
  if (jobs <= 1 || count <= 1) {
    for (size_t i = 0; i < count; ++i) {
      before(i);
      ThrowIfStopped(stop);
      take(i, work(i, stop));
    }
    return;
  }

  struct Slot {
    std::optional<Result> result;
    std::exception_ptr error;
    bool done = false;
  };
  std::vector<Slot> turns(count);
  std::mutex mutex;
  std::condition_variable_any turnDone;
  size_t next = 0;  // the first item no thread has taken yet
  // Stops the threads when the user stops the work, and when the calling
  // thread leaves early (an error, a cancel).
  std::stop_source threadsStop;
  std::stop_callback forwardStop(stop, [&threadsStop] { threadsStop.request_stop(); });
  const std::stop_token token = threadsStop.get_token();

  // Works on item i and puts what came of it in its place.
  auto workOn = [&](size_t i) {
    Slot finished;
    try {
      finished.result.emplace(work(i, token));
    } catch (...) {
      finished.error = std::current_exception();
    }
    finished.done = true;
    {
      std::lock_guard lock(mutex);
      turns[i] = std::move(finished);
    }
    turnDone.notify_all();
  };
  // The next item no thread has taken, or count when none is left.
  auto takeNext = [&] {
    std::lock_guard lock(mutex);
    return token.stop_requested() || next >= count ? count : next++;
  };

  std::vector<std::jthread> helpers;
  // Stopped and joined before the turns and the lock go, however this ends.
  struct Join {
    std::stop_source& stop;
    std::vector<std::jthread>& threads;
    ~Join() {
      stop.request_stop();
      threads.clear();
    }
  } join{threadsStop, helpers};
  for (unsigned t = 1; t < jobs && t < count; ++t)
    helpers.emplace_back([&] {
      for (size_t i; (i = takeNext()) < count;) workOn(i);
    });

  for (size_t i = 0; i < count; ++i) {
    before(i);
    ThrowIfStopped(stop);
    Slot slot;
    for (;;) {
      std::unique_lock lock(mutex);
      if (turns[i].done) {
        slot = std::move(turns[i]);
        turns[i] = Slot();
        break;
      }
      if (next < count && !token.stop_requested()) {
        const size_t ahead = next++;
        lock.unlock();
        workOn(ahead);
        continue;
      }
      if (!turnDone.wait(lock, stop, [&] { return turns[i].done; })) throw Cancelled();
    }
    if (slot.error) std::rethrow_exception(slot.error);
    take(i, std::move(*slot.result));
  }
}

}  // namespace tessik

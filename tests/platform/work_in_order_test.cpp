#include "platform/work_in_order.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessik {
namespace {

using namespace std::chrono_literals;

// What the calling thread saw, in the order it saw it.
struct Seen {
  std::vector<std::string> events;
  std::vector<size_t> taken;
};

class WorkInOrderTest : public ::testing::TestWithParam<unsigned> {};

// Each item finishes only after the one after it: the threads complete them
// last to first, and the calling thread still takes them first to last.
TEST_P(WorkInOrderTest, ResultsAreTakenInTheListsOrderWhateverOrderTheyFinishIn) {
  constexpr size_t kCount = 40;
  std::vector<std::atomic<bool>> finished(kCount);
  Seen seen;
  auto work = [&](size_t i, const std::stop_token&) {
    if (GetParam() > 1 && i + 1 < kCount && i % 2 == 0) {
      // Waits (boundedly) for its successor, which another thread holds.
      auto until = std::chrono::steady_clock::now() + 2s;
      while (!finished[i + 1] && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(100us);
    }
    finished[i] = true;
    return static_cast<int>(i * 10);
  };
  WorkInOrder<int>(
      kCount, GetParam(), {}, work, [&](size_t i) { seen.events.push_back("before " + std::to_string(i)); },
      [&](size_t i, int&& result) {
        EXPECT_EQ(result, static_cast<int>(i * 10));
        seen.events.push_back("take " + std::to_string(i));
        seen.taken.push_back(i);
      });
  ASSERT_EQ(seen.taken.size(), kCount);
  for (size_t i = 0; i < kCount; ++i) {
    EXPECT_EQ(seen.taken[i], i);
    EXPECT_EQ(seen.events[2 * i], "before " + std::to_string(i));
    EXPECT_EQ(seen.events[2 * i + 1], "take " + std::to_string(i));
  }
}

// Items 3 and 7 fail, 7 first: the error reported is item 3's, after items
// 0 to 2 were taken, as one thread would have met it.
TEST_P(WorkInOrderTest, TheErrorReportedIsTheFirstInTheListsOrder) {
  std::atomic<bool> sevenFailed = false;
  std::vector<size_t> taken;
  auto work = [&](size_t i, const std::stop_token&) {
    if (i == 7) {
      sevenFailed = true;
      throw std::runtime_error("seven");
    }
    if (i == 3) {
      auto until = std::chrono::steady_clock::now() + 2s;
      while (GetParam() > 1 && !sevenFailed && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(100us);
      throw std::runtime_error("three");
    }
    return i;
  };
  try {
    WorkInOrder<size_t>(
        12, GetParam(), {}, work, [](size_t) {}, [&](size_t i, size_t&&) { taken.push_back(i); });
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "three");
  }
  EXPECT_EQ(taken, (std::vector<size_t>{0, 1, 2}));
}

// The user stops the work at several points: before it starts, when the
// calling thread comes to an item, and while an item's work is under way.
TEST_P(WorkInOrderTest, AStopEndsTheWorkWithCancelledAtEveryPoint) {
  struct Point {
    const char* name;
    size_t stopBefore;  // stop when the calling thread comes to this item
    size_t stopInside;  // stop while this item's work runs
  };
  constexpr size_t kNone = SIZE_MAX;
  for (Point point :
       {Point{"before the start", 0, kNone}, Point{"at item 5", 5, kNone}, Point{"inside item 2", kNone, 2}}) {
    SCOPED_TRACE(point.name);
    std::stop_source stop;
    if (point.stopBefore == 0) stop.request_stop();
    std::vector<size_t> taken;
    auto work = [&](size_t i, const std::stop_token& token) {
      if (i == point.stopInside) {
        stop.request_stop();
        // A long item that looks at its token, as the scan does once a buffer.
        while (!token.stop_requested()) std::this_thread::sleep_for(100us);
        ThrowIfStopped(token);
      }
      return i;
    };
    auto before = [&](size_t i) {
      if (i == point.stopBefore) stop.request_stop();
    };
    auto started = std::chrono::steady_clock::now();
    EXPECT_THROW(WorkInOrder<size_t>(10, GetParam(), stop.get_token(), work, before,
                                     [&](size_t i, size_t&&) { taken.push_back(i); }),
                 Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    const size_t limit = point.stopBefore != kNone ? point.stopBefore : point.stopInside;
    for (size_t i : taken) EXPECT_LT(i, limit);
  }
}

INSTANTIATE_TEST_SUITE_P(Threads, WorkInOrderTest, ::testing::Values(1u, 2u, 4u),
                         [](const auto& param) { return std::to_string(param.param) + "Jobs"; });

TEST(WorkInOrder, DefaultJobsIsOnePerCore) {
  EXPECT_GE(DefaultJobs(), 1u);
  EXPECT_EQ(DefaultJobs(), std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace
}  // namespace tessik

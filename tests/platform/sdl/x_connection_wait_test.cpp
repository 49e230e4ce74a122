#include "platform/sdl/x_connection_wait.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

// A nanosecond count of a second or more makes ppoll refuse the wait at once, and a delay of
// the game's seconds would spin instead of sleeping.
TEST(XConnectionWaitTest, AWaitBecomesWholeSecondsAndTheNanosecondsLeft) {
  struct Case {
    std::uint64_t us;
    time_t seconds;
    long nanoseconds;
  };
  const Case cases[] = {
      {0, 0, 0},
      {1, 0, 1000},
      {54'925, 0, 54'925'000},  // the clock's step
      {999'999, 0, 999'999'000},
      {1'000'000, 1, 0},
      {3'000'001, 3, 1000},
  };
  for (const Case& c : cases) {
    const timespec out = TimeoutOf(c.us);
    EXPECT_EQ(out.tv_sec, c.seconds) << c.us;
    EXPECT_EQ(out.tv_nsec, c.nanoseconds) << c.us;
  }
}

}  // namespace
}  // namespace platform::sdl

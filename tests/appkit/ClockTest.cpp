// A fixed clock is held to what its nanoseconds can count, however far the
// seconds given lie.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "appkit/Clock.h"

namespace {

TEST(Clock, AFixedTimeIsHeldToWhatTheClockCanCount) {
  const struct {
    double seconds;
    int64_t nanoseconds;
  } cases[] = {
      {1.5, 1500000000},
      {appkit::Clock::kLatestSeconds, 9223372036000000000},
      {1e300, 9223372036000000000},
      {std::numeric_limits<double>::infinity(), 9223372036000000000},
      {-1, 0},
      {std::nan(""), 0},
  };
  for (const auto& c : cases) {
    appkit::Clock::fix(c.seconds);
    EXPECT_EQ(appkit::Clock::nowNanoseconds(), c.nanoseconds) << c.seconds;
  }
  appkit::Clock::release();
  EXPECT_FALSE(appkit::Clock::fixed());
}

}  // namespace

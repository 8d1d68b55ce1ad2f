// The wall clock, as the platform's date objects read it. Tests and scripts
// may fix it, so that what is drawn from the time (random seeds) repeats.
#pragma once
#include <cstdint>

namespace appkit {

class Clock {
 public:
  // The last second the clock's nanoseconds can hold (in the year 2262).
  static constexpr double kLatestSeconds = 9223372036;

  // Nanoseconds since 1970: the system's, or the fixed time.
  static int64_t nowNanoseconds();
  // Fixes the clock at seconds since 1970 (fractions count), held to 0 to
  // kLatestSeconds; it stays there until it is set again or released.
  static void fix(double seconds);
  static void release();
  static bool fixed();
};

}  // namespace appkit

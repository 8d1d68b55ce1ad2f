#include "Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace appkit {
namespace {

std::optional<int64_t>& fixedTime() {
  static std::optional<int64_t> time;
  return time;
}

}  // namespace

int64_t Clock::nowNanoseconds() {
  if (fixedTime()) return *fixedTime();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void Clock::fix(double seconds) {
  // A NaN is held at 0 as well: the product always fits the integer.
  const double held = !(seconds > 0) ? 0 : std::min(seconds, kLatestSeconds);
  fixedTime() = static_cast<int64_t>(std::llround(held * 1e9));
}
void Clock::release() { fixedTime().reset(); }
bool Clock::fixed() { return fixedTime().has_value(); }

}  // namespace appkit

#include "Clock.h"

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

void Clock::fix(double seconds) { fixedTime() = static_cast<int64_t>(std::llround(seconds * 1e9)); }
void Clock::release() { fixedTime().reset(); }
bool Clock::fixed() { return fixedTime().has_value(); }

}  // namespace appkit

#include "cQVRUIUtils.h"

#include <chrono>
#include <cstdint>

#include "AIErrors.h"

// The host panels come with the shared panels; until then there is nothing to move.
AIErr cQVRUIUtils::Move(AIPanelRef, _t_ADMPoint) { return kNoErr; }

int cQVRUIUtils::getSeedByTime() {
  constexpr int64_t kNanosecondsPerSecond = 1000000000;
  int64_t ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return static_cast<int>((ns % kNanosecondsPerSecond + kNanosecondsPerSecond) % kNanosecondsPerSecond);
}

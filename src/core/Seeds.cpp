#include "Seeds.h"

#include "cQVRUIUtils.h"

namespace {

// The clock is asked this often before the next seed is simply taken.
constexpr int kClockAttempts = 1000;
constexpr int kClockSeeds = 1000000000;

}  // namespace

void newRandSeed_qvr(int* seed) {
  for (int attempt = 0; attempt < kClockAttempts; ++attempt) {
    int fresh = cQVRUIUtils::getSeedByTime();
    if (fresh != *seed) {
      *seed = fresh;
      return;
    }
  }
  *seed = static_cast<int>((static_cast<unsigned>(*seed) + 1u) % kClockSeeds);
}

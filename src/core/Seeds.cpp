/*
 * Both generators start from the same clock seed but avoid repeats differently: one adds an
 * increment kept across calls, the other asks the clock again until its answer changes.
 */
#include "Seeds.h"

#include "cQVRUIUtils.h"
#include "framework/Suites.h"

namespace {

// The clock is asked this often before the next seed is simply taken.
constexpr int kClockAttempts = 1000;
// The fallback seed wraps at this bound, so 999999999 is followed by 0.
constexpr int kClockSeeds = 1000000000;

constexpr double kIncrementScale = 10000;
constexpr uint32_t kSeedMask = 0x7FFFFFFF;

}  // namespace

int32_t seedInc = 0;

int32_t getRndSeedByTickCount() {
  uint32_t step = static_cast<uint32_t>(sAIRandom->FloatRnd() * kIncrementScale);
  // The sum is taken unsigned because signed overflow would be undefined.
  seedInc = static_cast<int32_t>(static_cast<uint32_t>(seedInc) + step);
  uint32_t seed = static_cast<uint32_t>(cQVRUIUtils::getSeedByTime()) + static_cast<uint32_t>(seedInc);
  return static_cast<int32_t>(seed & kSeedMask);
}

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

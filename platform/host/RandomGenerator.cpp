/*
 * Steps a 64-bit state and scrambles the state from before the step into each output, so a seed
 * fixes the whole sequence.
 */
#include "RandomGenerator.h"

namespace kxhost {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr uint64_t kIncrement = 1442695040888963407ull;

}  // namespace

void RandomGenerator::seed(int32_t seed) {
  seed_ = seed;
  state_ = 0;
  next();
  state_ += uint64_t(uint32_t(seed));
  next();
}

double RandomGenerator::next() {
  uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  uint32_t shifted = uint32_t(((old >> 18u) ^ old) >> 27u);
  uint32_t rotation = uint32_t(old >> 59u);
  uint32_t value = (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
  // The top 24 bits are kept: the largest, 16777215, gives just under 1.
  return double(value >> 8) / 16777216.0;
}

}  // namespace kxhost

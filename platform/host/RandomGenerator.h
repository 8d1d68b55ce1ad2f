// The host's random numbers: a 32-bit seed drives a small permuted congruential
// generator whose values are whole multiples of 2^-24, exact in single and
// double precision alike, so every build draws the same sequence.
#pragma once
#include <cstdint>

namespace kxhost {

class RandomGenerator {
 public:
  RandomGenerator() { seed(0); }
  void seed(int32_t seed);
  int32_t currentSeed() const { return seed_; }
  // Uniform in [0, 1).
  double next();

 private:
  int32_t seed_ = 0;
  uint64_t state_ = 0;
};

}  // namespace kxhost

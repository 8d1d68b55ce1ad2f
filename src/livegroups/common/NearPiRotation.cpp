/*
 * Tests whether an angle sits next to a multiple of pi and, if so, splits the turn into two
 * transform calls whose angles add up to it.
 */
#include "NearPiRotation.h"

#include <cmath>

#include "AIErrors.h"
#include "ErrorFunction.h"
#include "core/Angles.h"

namespace {

constexpr double kNearness = 0.001;

}  // namespace

bool isNearMultipleOfPi(double angle) {
  // In [-pi, 0): how far |angle| lies below the next multiple of pi.
  const double below = std::fmod(std::fabs(angle), kPi) - kPi;
  // Just past pi, at pi + 0.0005, below is about 0.0005 - pi, so adding pi gives r = 0.0005.
  const double r = below > -kNearness ? below : below + kPi;
  return -kNearness < r && r < kNearness;
}

AIErr rotateAvoidingMultiplesOfPi(double angle,
                                  const ErrorFunction<AIErr(double angle, bool rotationOnly)>& transform) {
  if (!isNearMultipleOfPi(angle)) return transform(angle, false);
  if (AIErr err = transform(kNearPiFirstTurn, true)) return err;
  return transform(angle - kNearPiFirstTurn, false);
}

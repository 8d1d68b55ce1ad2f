// Rotating a copy by an angle that lies next to a whole multiple of pi goes in
// two steps about the same centre; the rotating generators share the rule.
#pragma once

#include "AITypes.h"
#include "ErrorFunction.h"

// |angle| lies less than 0.001 from a whole multiple of pi, zero included.
// The reduction is a remainder, so any finite angle is answered at once.
bool isNearMultipleOfPi(double angle);

// The turn of the first of the two steps.
inline constexpr double kNearPiFirstTurn = 0.1;

// Calls transform(angle, rotationOnly): near a multiple of pi first with
// (0.1, true), every other factor of the transform to be left neutral, then
// with (angle - 0.1, false); otherwise once with (angle, false). The first
// error is answered.
[[nodiscard]] AIErr rotateAvoidingMultiplesOfPi(double angle,
                                                const ErrorFunction<AIErr(double angle, bool rotationOnly)>& transform);

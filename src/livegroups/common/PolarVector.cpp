/*
 * Splits a length along an angle into horizontal (cosine) and vertical (sine) parts.
 */
#include "PolarVector.h"

#include "framework/Suites.h"

AIRealPoint polarVector(AIReal length, AIReal angle) {
  return {sAIRealMath->AIRealMul(length, sAIRealMath->AIRealCos(angle)),
          sAIRealMath->AIRealMul(length, sAIRealMath->AIRealSin(angle))};
}

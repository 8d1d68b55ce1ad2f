// A point of an effect's result, expected within the effects' tolerance.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "AITypes.h"

inline constexpr double kEffectTolerance = 2e-3;

inline void expectPoint(const AIRealPoint& p, double h, double v, const std::string& what = {}) {
  EXPECT_NEAR(p.h, h, kEffectTolerance) << what;
  EXPECT_NEAR(p.v, v, kEffectTolerance) << what;
}

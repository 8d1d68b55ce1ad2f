// Angles next to a whole multiple of pi turn in two steps.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "AIErrors.h"
#include "core/Angles.h"
#include "livegroups/common/NearPiRotation.h"

namespace {

// Runs a table of angles through rotateAvoidingMultiplesOfPi with a callback that records its
// arguments instead of turning anything, then compares the recorded calls with the case. The same
// flag is checked against isNearMultipleOfPi, so the predicate and the split must agree. A
// separate test lets the callback fail and counts how often it ran.
struct AngleCase {
  const char* name;
  double angle;
  bool twoSteps;
};

class NearPi : public ::testing::TestWithParam<AngleCase> {};

TEST_P(NearPi, TurnsInTwoStepsOnlyNextToAMultipleOfPi) {
  std::vector<std::pair<double, bool>> calls;
  ASSERT_EQ(rotateAvoidingMultiplesOfPi(GetParam().angle,
                                        [&](double angle, bool rotationOnly) {
                                          calls.push_back({angle, rotationOnly});
                                          return kNoErr;
                                        }),
            kNoErr);
  EXPECT_EQ(isNearMultipleOfPi(GetParam().angle), GetParam().twoSteps);
  if (GetParam().twoSteps) {
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(0.1, true));
    // The two steps must add up to the requested angle: for pi the calls are 0.1 and then pi -
    // 0.1. Doubles are compared exactly here, so the second step has to come from this same
    // subtraction.
    EXPECT_EQ(calls[1], std::make_pair(GetParam().angle - 0.1, false));
  } else {
    EXPECT_EQ(calls, (std::vector<std::pair<double, bool>>{{GetParam().angle, false}}));
  }
}

const AngleCase kAngles[] = {
    {"Zero", 0, true},
    {"Pi", kPi, true},
    {"MinusTwoPi", -2 * kPi, true},
    {"JustAbove", 0.0009, true},
    {"JustBelowPi", kPi - 0.0009, true},
    {"FarEnoughAbove", 0.0011, false},
    {"HalfPi", kPi / 2, false},
    {"ThousandTurnsAndABit", 2000 * kPi + 0.01, false},
    {"ThousandTurns", -2000 * kPi, true},
    // Subtracting pi from this changes nothing: only a remainder ends.
    {"Huge", 1e30, std::fabs(std::fmod(1e30, kPi)) < 0.001 || kPi - std::fmod(1e30, kPi) < 0.001},
};

INSTANTIATE_TEST_SUITE_P(Angles, NearPi, ::testing::ValuesIn(kAngles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NearPiRotation, TheFirstStepsErrorEndsIt) {
  int calls = 0;
  EXPECT_EQ(rotateAvoidingMultiplesOfPi(kPi, [&](double, bool) { return ++calls, kBadParameterErr; }),
            kBadParameterErr);
  EXPECT_EQ(calls, 1);
}

}  // namespace

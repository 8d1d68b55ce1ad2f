/*
 * Checks the turning of lengths in points into ruler text and back, and the formatting of plain
 * numbers. The parameterized fixtures carry a table row and nothing else, so each test makes its
 * own output variable and no state passes between cases. The numeric unit given to the reader
 * counts when the text names none; a unit in the text wins over it. Failures are judged by the
 * returned error code and, for text that is no number, by the output staying as it was.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "UnitText.h"

using kxhost::lengthToRulerText;
using kxhost::numberToText;
using kxhost::rulerTextToLength;

namespace {

struct UnitCase {
  int16_t units;
  double points;
  const char* shown;  // at precision 4
  const char* typed;  // read in these units
  // What typed comes to: "-2" read in unit 4 is -2 * 12 = -24 points.
  double typedPoints;
};

class RulerUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(RulerUnits, ShowLengthsWithTheirUnit) {
  std::string text;
  ASSERT_EQ(lengthToRulerText(GetParam().points, GetParam().units, 4, text), kNoErr);
  EXPECT_EQ(text, GetParam().shown);
}

TEST_P(RulerUnits, ReadLengthsWithOrWithoutAUnit) {
  double points = 0;
  ASSERT_EQ(rulerTextToLength(GetParam().typed, GetParam().units, points), kNoErr);
  EXPECT_NEAR(points, GetParam().typedPoints, 1e-9);
  // The shown text is read with unit 0, so the right length comes back only if its own suffix is
  // used: "1.5 pc" must give 18, not 1.5.
  ASSERT_EQ(rulerTextToLength(GetParam().shown, 0, points), kNoErr);
  EXPECT_NEAR(points, GetParam().points, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Units, RulerUnits,
                         ::testing::Values(UnitCase{0, 72, "72 pt", "12.5", 12.5}, UnitCase{1, 72, "1 in", "2", 144},
                                           UnitCase{2, 72, "2.54 cm", "2", 2 * 72 / 2.54},
                                           UnitCase{3, 72, "25.4 mm", "10", 10 * 72 / 25.4},
                                           UnitCase{4, 18, "1.5 pc", "-2", -24}, UnitCase{5, 7.25, "7.25 px", "3", 3}));

struct TypedCase {
  const char* text;
  double points;
};

class TypedLengths : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedLengths, TakeTheUnitTheyName) {
  // Starts at -1 so that the case "0" shows that the value was written.
  double points = -1;
  ASSERT_EQ(rulerTextToLength(GetParam().text, 3, points), kNoErr) << GetParam().text;
  EXPECT_NEAR(points, GetParam().points, 1e-9) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedLengths,
                         ::testing::Values(TypedCase{"2 cm", 2 * 72 / 2.54}, TypedCase{"2cm", 2 * 72 / 2.54},
                                           TypedCase{"  5 IN ", 360}, TypedCase{"1 pc", 12}, TypedCase{"+.5 pt", 0.5},
                                           TypedCase{"-3 px", -3}, TypedCase{"7.", 7 * 72 / 25.4}, TypedCase{"0", 0}));

class NotNumbers : public ::testing::TestWithParam<std::string> {};

TEST_P(NotNumbers, AreAnErrorAndLeaveTheValue) {
  double points = 99;
  EXPECT_EQ(rulerTextToLength(GetParam(), 0, points), kNotANumberErr) << GetParam();
  EXPECT_EQ(points, 99);
}

// The last case, a 1 with 400 zeros, is well formed but passes the largest double, about 1.8e308,
// and counts as no number too.
INSTANTIATE_TEST_SUITE_P(Texts, NotNumbers,
                         ::testing::Values("", "   ", "abc", "pt", ".", "-", "5 km", "5 pt pt", "1e3", "nan", "inf",
                                           "5,5", "--5", "1" + std::string(400, '0') + " in"));

TEST(NumberText, DropsTrailingZerosAndPoint) {
  std::string text;
  ASSERT_EQ(numberToText(2.5, 3, text), kNoErr);
  EXPECT_EQ(text, "2.5");
  ASSERT_EQ(numberToText(100, 3, text), kNoErr);
  EXPECT_EQ(text, "100");
  ASSERT_EQ(numberToText(1.23456, 3, text), kNoErr);
  EXPECT_EQ(text, "1.235");
  // Rounds to zero at three decimals, and the minus sign must go with the zeros.
  ASSERT_EQ(numberToText(-0.0001, 3, text), kNoErr);
  EXPECT_EQ(text, "0");
  ASSERT_EQ(numberToText(1.5, 0, text), kNoErr);
  EXPECT_EQ(text, "2");
}

TEST(NumberText, RefusesBadPrecisionUnitsAndValues) {
  std::string text;
  double points = 0;
  EXPECT_EQ(numberToText(1, -1, text), kBadParameterErr);
  EXPECT_EQ(numberToText(1, kAIMaxTextPrecision + 1, text), kBadParameterErr);
  EXPECT_EQ(numberToText(std::numeric_limits<double>::infinity(), 3, text), kBadParameterErr);
  // Units run from 0 to 5, so 6 and -1 lie just outside them.
  EXPECT_EQ(lengthToRulerText(1, 6, 3, text), kBadParameterErr);
  EXPECT_EQ(rulerTextToLength("1", -1, points), kBadParameterErr);
}

}  // namespace

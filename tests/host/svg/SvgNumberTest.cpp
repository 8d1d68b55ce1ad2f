// The drawing's numbers round as C's "%.3f" does, to the exact binary value
// with ties to even, and lose only trailing zeros.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "svg/SvgNumber.h"

namespace {

std::string number(double v) {
  std::string s;
  kxhost::appendSvgNumber(s, v);
  return s;
}

// "%.3f" trimmed, with room for any double.
std::string printed(double v) {
  if (std::fabs(v) < 5e-4) return "0";
  char text[DBL_MAX_10_EXP + 8];
  std::snprintf(text, sizeof text, "%.3f", v);
  std::string s = text;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

struct Case {
  double value;
  const char* text;
};

const Case kCases[] = {
    {0, "0"},           {-0.0, "0"},          {4.999e-4, "0"},          {-4.999e-4, "0"},
    {5e-4, "0.001"},    {-5e-4, "-0.001"},    {0.0625, "0.062"},        {0.1875, "0.188"},
    {-2.5625, "-2.562"}, {1, "1"},            {-12.5, "-12.5"},         {1.0005, "1"},
    {0.9999, "1"},      {123456.78949, "123456.789"}, {0x1p51 + 0.5, "2251799813685248.5"}, {0x1p52 + 1, "4503599627370497"},
    {0x1p53, "9007199254740992"}, {-1e20, "-100000000000000000000"},
};

TEST(SvgNumber, RoundsAndTrimsAsPrintfDoes) {
  for (const Case& c : kCases) {
    EXPECT_EQ(number(c.value), c.text) << c.value;
    EXPECT_EQ(number(c.value), printed(c.value)) << c.value;
  }
}

TEST(SvgNumber, AnyValueIsWrittenAsPrintfWritesIt) {
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 40000; ++i) {
    const double v = std::ldexp(unit(random), int(random() % 70) - 12);
    ASSERT_EQ(number(v), printed(v)) << v;
  }
  // Halves of a thousandth that are exact in binary: the ties.
  for (int n = -4000; n <= 4000; ++n) ASSERT_EQ(number(n / 64.0), printed(n / 64.0)) << n;
}

TEST(SvgNumber, AHugeValueIsWrittenWhole) {
  // It was cut to 63 characters before: a wrong number in the drawing.
  EXPECT_EQ(number(1e70), printed(1e70));
  EXPECT_EQ(number(1e70).size(), 71u);
  EXPECT_EQ(number(-DBL_MAX), printed(-DBL_MAX));
}

}  // namespace

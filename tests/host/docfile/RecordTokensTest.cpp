// A real's word is exactly what C's "%a" writes for it and reads back to the
// same bits, in the double builds and in the single-precision one; other
// forms of a number read as before.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "docfile/RecordTokens.h"

namespace {

using kxhost::docfile::appendReal;
using kxhost::docfile::readReal;

// The reference spelling for the tests here. "%a" takes a double, and widening a single-precision
// real to one is exact, so no digit changes on the way. 64 bytes leave ample room: the longest
// finite double, such as -0x1.fffffffffffffp+1023, takes 24 characters.
std::string printed(AIReal v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", static_cast<double>(v));
  return text;
}

std::string word(AIReal v) {
  std::string w;
  appendReal(w, v);
  return w;
}

// Compares storage rather than values, since == calls 0.0 and -0.0 equal and would let a lost sign
// pass.
bool sameBits(AIReal a, AIReal b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Checks the writing against printf first, then the reading against the original bits. The ASSERT
// leaves only this helper, so a caller's loop goes on to its next value after a word that is
// refused.
void expectWrittenAndReadBack(AIReal v) {
  const std::string w = word(v);
  EXPECT_EQ(w, printed(v));
  AIReal back = 0;
  ASSERT_TRUE(readReal(w, back)) << w;
  EXPECT_TRUE(sameBits(back, v)) << w;
}

TEST(RecordTokens, AwkwardRealsAreWrittenAsPrintfWritesThem) {
  // In a single-precision build the doubles too small for a float become 0 or -0 in the cast and
  // are checked as zeroes.
  const double kAwkward[] = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             0.5,
                             3.0,
                             1.0 / 3,
                             0.1,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             std::nextafter(DBL_MIN, 0.0),
                             DBL_MIN,
                             DBL_MAX,
                             -DBL_MAX,
                             std::numeric_limits<float>::denorm_min(),
                             std::nextafter(FLT_MIN, 0.0f),
                             FLT_MIN,
                             FLT_MAX,
                             -FLT_MAX,
                             1.0f / 3,
                             1e30f,
                             0x1.8p+1,
                             0x1.0000000000001p+0,
                             0x1.00000000001p-1000,
                             0x1.fp+1023,
                             0x1.000001p+0,
                             1024.0,
                             -0x1p-1022};
  for (double d : kAwkward) {
    const AIReal v = static_cast<AIReal>(d);
    if (!std::isfinite(v)) continue;  // past the single-precision build's reals
    SCOPED_TRACE(printed(v));
    expectWrittenAndReadBack(v);
  }
}

TEST(RecordTokens, AnyRealOfTheBuildIsWrittenAsPrintfWritesItAndReadsBackToTheBit) {
  using Bits = std::conditional_t<sizeof(AIReal) == 8, uint64_t, uint32_t>;
  // The fixed seed gives the same sequence on each run. Random bits, unlike a uniform range of
  // values, give each exponent the same chance, so tiny, huge and subnormal reals all turn up;
  // those with the top exponent are infinities or NaNs and are skipped.
  std::mt19937_64 random(15);
  for (int i = 0; i < 20000; ++i) {
    const AIReal v = std::bit_cast<AIReal>(static_cast<Bits>(random()));
    if (!std::isfinite(v)) continue;
    SCOPED_TRACE(printed(v));
    expectWrittenAndReadBack(v);
  }
}

struct OtherForm {
  const char* word;
  bool read;
  // Compared by its bits, so the -0.0 row demands the sign too. Not looked at when read is false.
  AIReal value;
};

// Words the writer never writes: read as C reads a number, or refused.
const OtherForm kOtherForms[] = {
    {"0x1.80p+1", true, 3},   {"0x3p+0", true, 3},      {"0x1.8p1", true, 3},     {"+0x1p+0", true, 1},
    {"0x1.p+0", true, 1},     {"0x0.8p+1", true, 1},    {"0x01p+0", true, 1},     {"0x1p+01", true, 2},
    {"0x1p+1", true, 2},      {"1.5", true, 1.5},       {"-0x0.0p+0", true, -0.0},   {"0x0p-0", true, 0},
    {"0x1p+99999", false, 0}, {"0x1p+-5", false, 0},    {"0x1p", false, 0},       {"0x", false, 0},
    {"", false, 0},           {"inf", false, 0},        {"nan", false, 0},        {"0x1P+0", false, 0},
    {"0x1p+0 ", false, 0},    {"-", false, 0},          {"0x1.fffffffffffff0p+0", true, AIReal(0x1.fffffffffffffp+0)},
};

TEST(RecordTokens, OtherFormsOfANumberReadAsCReadsThem) {
  for (const OtherForm& c : kOtherForms) {
    SCOPED_TRACE(c.word);
    // No row expects -7, so finding it afterwards shows that a refused word wrote nothing, and a
    // word reported as read must have replaced it. For example "0x0.8p+1" is 0.5 times 2 and must
    // leave 1.
    AIReal v = -7;
    EXPECT_EQ(readReal(c.word, v), c.read);
    if (c.read) { EXPECT_TRUE(sameBits(v, c.value)) << printed(v); }
    else EXPECT_EQ(v, -7) << "a refused word leaves the value alone";
  }
}

}  // namespace

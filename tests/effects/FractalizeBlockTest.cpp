/*
 * Checks how Fractalize settings are written to the text of a preset block and read back. write
 * turns a record into text; read starts from a record with the defaults and generator 5, so a test
 * can tell a value that was read from one left alone. The tests look at numbers that pack several
 * fields, at missing tags, at values out of range and at the default preset, whose seed comes from
 * the clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "FractalizeTestSupport.h"
#include "core/BlockData.h"
#include "effects/FractalizeBlock.h"

namespace {

class FractalizeBlock : public FractalizeTest {
 protected:
  // The writer fills a zeroed buffer of the full block size, and the text is cut at the first zero
  // byte so that searches see only what was written.
  static std::string write(FractalFilterParams r) {
    std::string text(kBlockDataSize, '\0');
    setPresetBlockData_FractalFilter(text.data(), &r);
    text.resize(text.find('\0'));
    return text;
  }
  static FractalFilterParams read(std::string text, PresetIndex index = 0) {
    FractalFilterParams r{};
    setFractalDefaults(r);
    r.generator = 5;
    getPresetBlockData_FractalFilter(text.data(), &r, index);
    return r;
  }
};

TEST_F(FractalizeBlock, PackedTagsHoldTheRecordBytesAsOneNumber) {
  FractalFilterParams r = record(3, 4, 12.5);
  r.reverseH = 1;
  r.constantSize = 1;
  r.unevenUnit = 1;
  g->randSeed = 4711;
  const std::string text = write(r);
  EXPECT_NE(text.find("\rA\t4294967299\r"), std::string::npos) << text;  // 2^32 + 3
  EXPECT_NE(text.find("\rC\t4\r"), std::string::npos);
  EXPECT_NE(text.find("\rF\t1099511627777\r"), std::string::npos);  // 2^40 + 1
  EXPECT_NE(text.find("\rG\t1\r"), std::string::npos);
  EXPECT_NE(text.find("\rK\t4711\r"), std::string::npos);
  EXPECT_EQ(text.find("\rJ\t"), std::string::npos);

  const FractalFilterParams back = read(text);
  EXPECT_EQ(back.generator, 3);
  EXPECT_EQ(back.reverseH, 1);
  EXPECT_EQ(back.level, 4);
  EXPECT_EQ(back.unevenUnit, 1);
  EXPECT_EQ(back.constantSize, 1);
  EXPECT_EQ(back.randSeed, 4711);
  EXPECT_NEAR(back.density, 12.5, 1e-6);
}

TEST_F(FractalizeBlock, MissingTagsTakeTheirFallbacks) {
  const FractalFilterParams r = read("$\tOld\rE\t30.000000\r");
  EXPECT_EQ(r.uneven_f, 1);  // an old block without N: on when E is not 0
  EXPECT_EQ(r.generator, 5);
  EXPECT_EQ(r.unevenGen_f, 0);
  EXPECT_EQ(r.reverseV, 0);
  EXPECT_NEAR(r.uneven, 30, 1e-6);
}

// Values from a damaged file are held to the setters' ranges; a generator or
// a level outside its table would index past it or remove the path.
TEST_F(FractalizeBlock, ValuesReadAreHeldToTheSettersRanges) {
  // In the third text A is 2^32 + 13: the low four bytes give generator 13 and the rest belongs to
  // a packed neighbour. C is 2^32 - 1, which is -1 as a signed 32-bit level and becomes 1. A
  // missing B or D leaves height 100 or density 5.
  const struct {
    const char* text;
    int32_t generator, level, unit;
    double height, density, gap;
  } cases[] = {
      {"$\tx\rA\t0\rC\t0\rF\t7\r", 1, 1, 0, 100, 5, 0},
      {"$\tx\rA\t15\rC\t99\rB\t5000.000000\rD\t-1.000000\rL\t150.000000\r", 1, 14, 0, 4000, 0, 100},
      {"$\tx\rA\t4294967309\rC\t4294967295\rB\t-9000.000000\r", 13, 1, 0, -4000, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const FractalFilterParams r = read(c.text);
    EXPECT_EQ(r.generator, c.generator);
    EXPECT_EQ(r.level, c.level);
    EXPECT_EQ(r.unevenUnit, c.unit);
    EXPECT_NEAR(r.genHeight, c.height, 1e-3);
    EXPECT_NEAR(r.density, c.density, 1e-6);
    EXPECT_NEAR(r.gapSpaceRatio, c.gap, 1e-6);
  }
}

TEST_F(FractalizeBlock, DefaultSettingsKeepTheGeneratorAndDrawANewSeed) {
  // The seed is the clock's fraction of a second in billionths: 0.000123 gives 123000. The A and C
  // tags in the text are ignored for this preset.
  appkit::Clock::fix(50.000123);
  const FractalFilterParams r = read("$\tDefault Setting\rA\t9\rC\t7\r", kPresetDefaultSetting);
  EXPECT_EQ(r.generator, 5);
  EXPECT_EQ(r.level, 1);
  EXPECT_EQ(r.randSeed, 123000);
  EXPECT_EQ(r.unevenGen_f, 1);
}

}  // namespace

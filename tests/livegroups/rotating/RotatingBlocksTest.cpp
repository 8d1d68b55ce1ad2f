// The block text of the four rotating effects: the order of their lines, what
// a missing tag leaves, the seed rules and the clamps of values read.
#include <cstring>
#include <string>
#include <vector>

#include "RotatingDocument.h"
#include "core/BlockData.h"
#include "livegroups/circle/CirclePGLimits.h"
#include "livegroups/explosion/ExplosionPGLimits.h"
#include "livegroups/reflections/ReflectionsPGLimits.h"

namespace {

// The record is passed by value, since the writers take a pointer to a non-const record and the
// defaults are constants.
template <class Record>
std::string written(Record record, void (*write)(char*, Record*, unsigned char)) {
  // The vector starts out zeroed, and the conversion to std::string on return stops at the first
  // zero byte, so only the text written is compared.
  std::vector<char> text(kBlockDataSize);
  write(text.data(), &record, 0);
  return text.data();
}

using RotatingBlocks = RotatingDocument;

TEST_F(RotatingBlocks, WriteTheirLinesInTagOrderExplosionsKAndLLast) {
  // A line is a tag, a tab, the value and a carriage return, after an opening "$" line with no
  // value. Reals are written with six decimals.
  EXPECT_EQ(written(kCirclePGDefaults, setPresetBlockData_CirclePG),
            "$\t\rA\t12\rB\t0\rC\t4\rD\t-100.000000\rE\t0.000000\rF\t1\rG\t1.000000\r");
  EXPECT_EQ(written(kReflectionsPGDefaults, setPresetBlockData_ReflectionsPG),
            "$\t\rA\t1\rB\t0.000000\rC\t0.000000\rD\t3\r");
  const std::string explosion = written(kExplosionPGDefaults, setPresetBlockData_ExplosionPG);
  // Only the tail is compared: J holds the seed, -1 by default, and the later tags K and L hold
  // the transparency style and the opacity.
  EXPECT_EQ(explosion.substr(explosion.find("I\t")), "I\t0\rJ\t-1\rK\t0\rL\t0.000000\r");
  const std::string galaxy = written(kGalaxyPGDefaults, setPresetBlockData_GalaxyPG);
  EXPECT_EQ(galaxy.substr(galaxy.find("O\t")), "O\t0\rP\t0\rQ\t-1\r");
}

TEST_F(RotatingBlocks, CirclesDefaultBlockIsItsDefaultsAndAMissingTagKeepsItsField) {
  CirclePGParams r = kCirclePGDefaults;
  // Neither the default 12 nor the 7 in the text, so the value read back shows which source was
  // used.
  r.copyNum = 30;
  char text[] = "$\t\rA\t7\r";
  // For the default setting the text is ignored: the count becomes 12 although A says 7. The same
  // text read as a live object's gives 7, and the offset stays at 3 because there is no D line.
  getPresetBlockData_CirclePG(text, &r, kPresetDefaultSetting);
  EXPECT_EQ(r.copyNum, 12);
  r.hrzOffset = 3;
  getPresetBlockData_CirclePG(text, &r, kPresetLiveObject);
  EXPECT_EQ(r.copyNum, 7);
  EXPECT_EQ(r.hrzOffset, 3);
}

// One text goes through four readers that give the same tag different meanings. A is a count in
// Circle, Explosion and Galaxy, C is Circle's datum, D is the axis count in Reflections and the
// copies per branch in Galaxy, and F and K are Explosion's step kind and transparency style.
struct ClampCase {
  const char* name;
  const char* text;
  int32_t copyNum, originIndex, axisNum, stepKind, transparency, segmentNum;
  int32_t copies;  // Explosion's Total and Galaxy's Total Branches
};

class RotatingClamps : public RotatingDocument, public ::testing::WithParamInterface<ClampCase> {};

// Counts of 0 or 2^31 and choices past their tables, in every reader.
TEST_P(RotatingClamps, HoldCountsToTheirRangesAndChoicesToTheirTables) {
  const ClampCase& c = GetParam();
  // The readers take a char pointer that is not const, so the literal is copied, with its
  // terminating zero.
  std::vector<char> text(c.text, c.text + std::strlen(c.text) + 1);
  CirclePGParams circle = kCirclePGDefaults;
  getPresetBlockData_CirclePG(text.data(), &circle, kPresetLiveObject);
  EXPECT_EQ(circle.copyNum, c.copyNum);
  EXPECT_EQ(circle.originIndex, c.originIndex);
  ReflectionsPGParams reflections = kReflectionsPGDefaults;
  getPresetBlockData_ReflectionsPG(text.data(), &reflections, kPresetLiveObject);
  EXPECT_EQ(reflections.axisNum, c.axisNum);
  ExplosionPGParams explosion = kExplosionPGDefaults;
  // The last argument is seedOnly; 0 has the reader take the other tags too.
  getPresetBlockData_ExplosionPG(text.data(), &explosion, kPresetLiveObject, 0);
  EXPECT_EQ(explosion.copyNum, c.copies);
  EXPECT_EQ(explosion.stepKind, c.stepKind);
  EXPECT_EQ(explosion.transparencyStyle, c.transparency);
  GalaxyPGParams galaxy = kGalaxyPGDefaults;
  getPresetBlockData_GalaxyPG(text.data(), &galaxy, kPresetLiveObject, 0);
  EXPECT_EQ(galaxy.segmentNum, c.segmentNum);
  EXPECT_EQ(galaxy.countPerRound, c.copies);
}

// Counts go to the nearest limit, so 0 becomes 2 for Circle and 1 for Explosion. Choices do not:
// datum 9 becomes 4, the centre, and step kind 7 becomes 2. 2147483648 is one more than an int32_t
// holds; wrapped to a negative number it would end at the lower limit instead of 4000 or 1000.
INSTANTIATE_TEST_SUITE_P(
    Text, RotatingClamps,
    ::testing::Values(ClampCase{"Zero", "$\t\rA\t0\rC\t9\rD\t0\rF\t7\rK\t-1\r", 2, 4, 1, 2, 0, 1, 1},
                      ClampCase{"TwoToThe31", "$\t\rA\t2147483648\rC\t-1\rD\t2147483648\rF\t3\rK\t3\r", 4000, 4,
                                4000, 2, 0, 1000, 4000},
                      ClampCase{"InRange", "$\t\rA\t5\rC\t8\rD\t6\rF\t0\rK\t2\r", 5, 8, 6, 0, 2, 6, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Text that is no number, "nan" included, must not reach the transforms: the
// reader refuses it and the field keeps what it held.
TEST_F(RotatingBlocks, ANaNInTheTextLeavesTheField) {
  // Comparisons with a NaN are false, so a clamp by comparison could let one through. The equality
  // checks below would fail on one too, since a NaN does not even equal itself.
  CirclePGParams r = kCirclePGDefaults;
  char text[] = "$\t\rD\tnan\rG\tnan\r";
  getPresetBlockData_CirclePG(text, &r, kPresetLiveObject);
  EXPECT_EQ(r.ovalRatio, kCirclePGDefaults.ovalRatio);
  EXPECT_EQ(r.hrzOffset, kCirclePGDefaults.hrzOffset);
}

// J first (missing: -1), then with seedOnly nothing more; K and L missing: 0.
TEST_F(RotatingBlocks, ExplosionReadsItsSeedFirstAndItsLaterTagsAsZeroWhenMissing) {
  ExplosionPGParams r = kExplosionPGDefaults;
  // The seed, opacity and style start away from -1, 0 and Inward, so the values expected below
  // must have been written by the reader.
  r.seed = 5;
  r.opacity = AIReal(0.5);
  r.transparencyStyle = kExplosionRandom;
  char onlyA[] = "$\t\rA\t9\r";
  getPresetBlockData_ExplosionPG(onlyA, &r, kPresetLiveObject, 1);
  EXPECT_EQ(r.seed, -1);
  EXPECT_EQ(r.copyNum, 200) << "seedOnly reads nothing else";
  getPresetBlockData_ExplosionPG(onlyA, &r, kPresetLiveObject, 0);
  EXPECT_EQ(r.copyNum, 9);
  EXPECT_EQ(r.transparencyStyle, kExplosionInward);
  EXPECT_EQ(r.opacity, 0);
  char withSeed[] = "$\t\rJ\t77\r";
  getPresetBlockData_ExplosionPG(withSeed, &r, kPresetLiveObject, 1);
  EXPECT_EQ(r.seed, 77);
}

TEST_F(RotatingBlocks, ExplosionsDefaultBlockTakesANewSeedGalaxysIsReadAsText) {
  ExplosionPGParams explosion = kExplosionPGDefaults;
  explosion.copyNum = 3;
  char text[] = "$\t\rA\t9\rJ\t77\rQ\t66\r";
  getPresetBlockData_ExplosionPG(text, &explosion, kPresetDefaultSetting, 0);
  // Explosion goes back to its default Total of 200 and ignores the 9 in the text, while Galaxy
  // below reads A and Q from the same text under the same setting.
  EXPECT_EQ(explosion.copyNum, 200);
  // A missing seed reads as -1, so a value of 0 or more tells a new seed from an absent one.
  EXPECT_GE(explosion.seed, 0) << "from the clock";
  GalaxyPGParams galaxy = kGalaxyPGDefaults;
  getPresetBlockData_GalaxyPG(text, &galaxy, kPresetDefaultSetting, 0);
  EXPECT_EQ(galaxy.countPerRound, 9);
  EXPECT_EQ(galaxy.seed, 66);
  char noSeed[] = "$\t\rA\t3\r";
  // With seedOnly set the missing Q gives -1, and the count stays at 9 although this text says 3.
  getPresetBlockData_GalaxyPG(noSeed, &galaxy, kPresetLiveObject, 1);
  EXPECT_EQ(galaxy.seed, -1);
  EXPECT_EQ(galaxy.countPerRound, 9);
}

}  // namespace

// The Warp, Wave and Lens records' preset blocks: the text they write, what
// "Default Settings" keeps, and values from outside held to the setters' ranges.
#include <gtest/gtest.h>

#include <string>

#include "core/BlockData.h"
#include "core/DocumentPlugin.h"
#include "effects/DistortionEffectBlocks.h"

namespace {

using DistortionEffectBlock = DocumentPlugin;

// The writer takes an untyped pointer, so the compiler cannot check that Record is the type it
// expects; the caller must pair them correctly. The buffer starts filled with zeros and the text
// is cut at the first one.
template <class Record>
std::string write(void (*writer)(char*, void*), Record r) {
  std::string text(kBlockDataSize, '\0');
  writer(text.data(), &r);
  text.resize(text.find('\0'));
  return text;
}

// The record passed in is the state before loading, and the caller gets a changed copy. The text
// is taken by value because the reader wants a writable buffer. The index matters:
// kPresetDefaultSetting brings in the rules for the default settings.
template <class Record>
Record read(void (*reader)(char*, void*, PresetIndex), Record r, std::string text, PresetIndex index = 0) {
  reader(text.data(), &r, index);
  return r;
}

TEST_F(DistortionEffectBlock, WritesEveryFieldInTagOrderTheLensStyleLast) {
  WarpEffectParams warp = warpEffectDefaults();
  warp.transform = 13;
  warp.orientation = 1;
  warp.perspective_f = 1;
  // The name after the first tab is empty here. Ratios are written with six decimals, switches and
  // kinds as whole numbers, and in the Lens block a point is one field holding h and v with a
  // comma between them.
  EXPECT_EQ(write(setPresetBlockData_WarpEffect, warp),
            "$\t\rA\t13\rB\t1\rC\t0.050000\rD\t0.500000\rE\t0.000000\rF\t1\r");
  EXPECT_EQ(write(setPresetBlockData_WaveEffect, waveEffectDefaults()),
            "$\t\rA\t0\rB\t0\rC\t1.000000\rD\t0.500000\rE\t0.000000\r");
  LensEffectParams lens = lensEffectDefaults();
  lens.lensStyle = 1;
  EXPECT_EQ(write(setPresetBlockData_LensEffect, lens),
            "$\t\rA\t0\rB\t1.000000\rC\t2.000000\rD\t3.141593\rE\t1\rF\t0.100000,0.100000\rG\t1\r"
            "H\t0.000000,0.000000\rI\t1.000000,1.000000\rJ\t1\r");
}

TEST_F(DistortionEffectBlock, ReadsBackWhatItWrote) {
  LensEffectParams lens = lensEffectDefaults();
  lens.transform = 2;
  lens.twirlCycle = 7;
  lens.centerRatio = {-0.25, 0.5};
  lens.sizeRatio = {1.5, 0.75};
  lens.lensStyle = 1;
  lens.group_f = 0;
  // Reading starts from fresh defaults, not from lens, so the changed values can come only from
  // the text. The fractions chosen are exact in binary and survive the six decimals.
  const LensEffectParams back =
      read(getPresetBlockData_LensEffect, lensEffectDefaults(), write(setPresetBlockData_LensEffect, lens));
  EXPECT_EQ(back.transform, 2);
  EXPECT_EQ(back.twirlCycle, 7);
  EXPECT_EQ(back.lensStyle, 1);
  EXPECT_EQ(back.group_f, 0);
  EXPECT_FLOAT_EQ(back.centerRatio.h, -0.25f);
  EXPECT_FLOAT_EQ(back.sizeRatio.v, 0.75f);
}

// "Default Settings" keeps the kind the person chose; Warp then always warps in
// perspective, whatever the block says.
TEST_F(DistortionEffectBlock, DefaultSettingsKeepTheKind) {
  WarpEffectParams warp = warpEffectDefaults();
  warp.transform = 9;
  // The block asks for kind 3 and perspective 0, but the result keeps kind 9 and perspective 1.
  // Orientation and bend are taken from the block as usual.
  const WarpEffectParams w = read(getPresetBlockData_WarpEffect, warp,
                                  "$\tDefault Setting\rA\t3\rB\t1\rD\t0.250000\rF\t0\r", kPresetDefaultSetting);
  EXPECT_EQ(w.transform, 9);
  EXPECT_EQ(w.orientation, 1);
  EXPECT_FLOAT_EQ(w.bendRatio, 0.25f);
  EXPECT_EQ(w.perspective_f, 1);
  EXPECT_EQ(read(getPresetBlockData_WarpEffect, warp, "$\tx\rA\t3\rF\t0\r").perspective_f, 0)
      << "a user preset keeps its switch";

  WaveEffectParams wave = waveEffectDefaults();
  wave.transform = 4;
  EXPECT_EQ(read(getPresetBlockData_WaveEffect, wave, "$\td\rA\t1\r", kPresetDefaultSetting).transform, 4);
  LensEffectParams lens = lensEffectDefaults();
  lens.transform = 2;
  EXPECT_EQ(read(getPresetBlockData_LensEffect, lens, "$\td\rA\t0\r", kPresetDefaultSetting).transform, 2);
}

TEST_F(DistortionEffectBlock, ValuesReadAreHeldToTheSettersRanges) {
  // Kinds and switches out of range fall back to 0, while ratios go to the nearest limit: 50
  // becomes 40 and -50 becomes -40.
  const WarpEffectParams w = read(getPresetBlockData_WarpEffect, warpEffectDefaults(),
                                  "$\tx\rA\t22\rB\t2\rC\t50\rD\t-50\rE\tnan\r");
  EXPECT_EQ(w.transform, 0) << "a kind outside the table takes the default";
  EXPECT_EQ(w.orientation, 0);
  EXPECT_FLOAT_EQ(w.marginRatio, 40);
  EXPECT_FLOAT_EQ(w.bendRatio, -40);
  EXPECT_FLOAT_EQ(w.centerRatio, 0) << "refused text keeps the field";

  const WaveEffectParams v =
      read(getPresetBlockData_WaveEffect, waveEffectDefaults(), "$\tx\rA\t-1\rC\t-1\rE\t41\r");
  EXPECT_EQ(v.transform, 0);
  EXPECT_FLOAT_EQ(v.cycle, 0);
  EXPECT_FLOAT_EQ(v.centerRatio, 40);

  // A point is limited in each part separately: 2,-1 becomes 1,0 for the optical amount, and
  // 0.001,50 becomes 0.01,40 for the size. The lower limits differ by field, so a magnification of
  // 0.5 and a twirl count of 0 both rise to 1.
  const LensEffectParams l = read(getPresetBlockData_LensEffect, lensEffectDefaults(),
                                  "$\tx\rA\t4\rB\t-2\rC\t0.5\rE\t0\rF\t2,-1\rI\t0.001,50\rJ\t2\r");
  EXPECT_EQ(l.transform, 0);
  EXPECT_FLOAT_EQ(l.fishEyeAmount, -1);
  EXPECT_FLOAT_EQ(l.lupeAmount, 1);
  EXPECT_EQ(l.twirlCycle, 1);
  EXPECT_FLOAT_EQ(l.opticalAmount.h, 1);
  EXPECT_FLOAT_EQ(l.opticalAmount.v, 0);
  EXPECT_FLOAT_EQ(l.sizeRatio.h, 0.01f);
  EXPECT_FLOAT_EQ(l.sizeRatio.v, 40);
  EXPECT_EQ(l.lensStyle, 0);
}

}  // namespace

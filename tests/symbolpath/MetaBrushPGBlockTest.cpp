// The symbol path record's block text: its lines and their order, what a
// missing tag leaves, the cycle count's width, the clamps of values read and
// the fade colour's default.
#include <cmath>
#include <cstring>

#include "SymbolPathDocument.h"
#include "core/Angles.h"

namespace {

// Every field off its default, so that a line written from the wrong field shows.
MetaBrushPGParams everyFieldSet() {
  // Starting from the defaults gives a defined value to anything not set below.
  MetaBrushPGParams r = kMetaBrushPGDefaults;
  std::snprintf(r.header.presetName, sizeof r.header.presetName, "Mine");
  r.dragStyle = 2;
  r.stackStyle = 3;
  r.transparencyPath_f = 1;
  r.fadeKind = 1;
  r.fadeCount = 5;
  r.transparency_f = 0;
  r.fadeColorSW_f = 1;
  // An RGB fade colour uses three components, yet its line has room for four numbers, so the
  // expected text ends in 0.000000.
  r.fadeColor.kind = kThreeColor;
  r.fadeColor.c.rgb = {0.25, 0.5, 0.75};
  r.arrangedCount = -1;
  r.spacePercent = 2.5;
  r.constantSpace_f = 1;
  r.expandedSymbol_f = 1;
  r.adjustTerminal = 2;
  r.inStrokeWidth_f = 1;
  r.baseWidth = 12;
  r.scale = -1.5;
  r.angle = 0.5;
  r.stroke_f = 0;
  r.offset = {0.1, -0.2};
  r.size = {0.3, 0.4};
  r.shear = {0.5, 0.6};
  r.rotate = -0.25;
  r.distort = {0.7, 0.8};
  // The sources cycle through 0, 1, 2, 3, so two neighbouring lines that changed places would
  // differ from the expected text.
  for (int i = 0; i < kSymbolItemCount; ++i) r.commonYuragi_select[i] = int16_t(i % 4);
  // Every third flag is on, starting with the first: tag h gets 1, i and j get 0, k gets 1.
  for (int i = 0; i < kSymbolVariationFlagCount; ++i) r.commonYuragi_f[i] = uint8_t(i % 3 == 0);
  r.shiftAngle = -1;
  r.cycleCount = 9;
  r.randRatio = 0.5;
  r.reProRandom_f = 1;
  r.seed = 123456;
  r.sizeForm = 1;
  r.colorKind = 1;
  r.colorFill_f = 1;
  r.colorStroke_f = 1;
  r.rndFourColor[0] = 0.1;
  r.rndFourColor[1] = 0.2;
  r.rndFourColor[2] = 0.3;
  r.rndFourColor[3] = 0.4;
  r.rndThreeColor[0] = 0.5;
  r.rndThreeColor[1] = 0.6;
  r.rndThreeColor[2] = 0.7;
  r.rndGrayColor = 0.8;
  return r;
}

using SymbolPathBlock = SymbolPathDocument;

// The second argument of written picks the form: 0 for an object, 1 for a preset. An object leaves
// the name empty after the opening mark, while a preset writes it and drops the M line with the
// arranged count.
TEST_F(SymbolPathBlock, WritesEveryFieldInTagOrderTheCountOnlyInObjects) {
  const MetaBrushPGParams r = everyFieldSet();
  const std::string object = written(r, 0);
  // Order and number format are both part of the check: reals have six decimals, flags and choices
  // are plain integers, and each line ends in a carriage return.
  EXPECT_EQ(object,
            "$\t\rA\t2\rB\t3\rC\t1\rD\t1\rE\t5\rF\t5,0.250000,0.500000,0.750000,0.000000\rG\t2.500000\rH\t1\r"
            "I\t2\rJ\t1\rK\t12.000000\rL\t1\rM\t-1\rO\t-1.500000\rP\t0.500000\rQ\t0\rR\t0.100000,-0.200000\r"
            "S\t0.300000,0.400000\rT\t0.500000,0.600000\rU\t-0.250000\rV\t0.700000,0.800000\r"
            "W\t0\rX\t1\rY\t2\rZ\t3\ra\t0\rb\t1\rc\t2\rd\t3\re\t0\rf\t1\rg\t2\r"
            "h\t1\ri\t0\rj\t0\rk\t1\rl\t0\rm\t0\rn\t1\ro\t0\rp\t0\rq\t1\rr\t0\rs\t0\rt\t1\ru\t0\rv\t0\rw\t1\r"
            "x\t0\ry\t0\rz\t1\rA2\t0\rB2\t0\rC2\t1\rD2\t0\rE2\t0\rF2\t1\rG2\t0\rH2\t0\rI2\t1\rJ2\t0\rK2\t0\r"
            "L2\t1\rM2\t0\rN2\t0\rO2\t-1.000000\rQ2\t9\rS2\t0.500000\rS3\t1\rS4\t123456\rT2\t1\rV2\t1\rW2\t1\r"
            "X2\t1\rY2\t0.100000\rZ2\t0.200000\ra2\t0.300000\rb2\t0.400000\rc2\t0.500000\rd2\t0.600000\r"
            "e2\t0.700000\rf2\t0.800000\rf3\t0\rf4\t1\r");
  const std::string preset = written(r, 1);
  EXPECT_EQ(preset.substr(0, 7), "$\tMine\r");
  EXPECT_EQ(preset.find("\rM\t"), std::string::npos);
  // Both pieces start at a carriage return. The object's text from position 2 up to the M line,
  // joined to the text from the O line on, must equal the preset's text after its name.
  EXPECT_EQ(preset.substr(preset.find("\rA\t")), object.substr(2, object.find("\rM\t") - 2) +
                                                    object.substr(object.find("\rO\t")));
}

// Compares the two texts and not the records, so the check covers just what the block carries. The
// preset name is outside it, because the object form does not write the name.
TEST_F(SymbolPathBlock, ReadsBackWhatItWrote) {
  const MetaBrushPGParams r = everyFieldSet();
  const MetaBrushPGParams back = read(written(r, 0));
  EXPECT_EQ(written(back, 0), written(r, 0));
}

// Most missing tags leave the field as it was, but some have a value of their own for a missing
// line.
TEST_F(SymbolPathBlock, AnEmptyBlockChangesOnlyTheFiveFieldsWithAbsentRules) {
  MetaBrushPGParams before = everyFieldSet();
  // Set opposite to what a missing tag gives, so that the rule shows as a change: the first two
  // must drop to 0 and the third must rise to 1.
  before.reProRandom_f = 1;
  before.transparency_f = 1;
  before.fadeColorSW_f = 0;
  const MetaBrushPGParams after = read("$\t\r", before, -1);
  MetaBrushPGParams want = before;
  want.arrangedCount = -1;
  want.seed = -1;
  want.reProRandom_f = 0;
  want.transparency_f = 0;
  // The one flag that turns on when its tag is missing. Text without this line therefore reads as
  // having the fade colour on.
  want.fadeColorSW_f = 1;
  EXPECT_EQ(written(after, 0), written(want, 0));
}

// The last argument of 1 limits the read to the M and S4 lines. The A line is present but ignored,
// and the rules for missing tags do not run either: the fade colour switch stays 0 where a full
// read would make it 1.
TEST_F(SymbolPathBlock, CountAndSeedOnlyReadsNothingElse) {
  const MetaBrushPGParams after = read("$\t\rA\t2\rM\t7\rS4\t99\r", kMetaBrushPGDefaults, -3, 1);
  EXPECT_EQ(after.arrangedCount, 7);
  EXPECT_EQ(after.seed, 99);
  EXPECT_EQ(after.dragStyle, 0);
  EXPECT_EQ(after.fadeColorSW_f, 0);
}

// With -2 neither the text nor the old record supplies the settings: drag style 2 becomes 0 and
// cycle count 9 becomes 8. The seed comes out as neither the 99 in the text nor the -1 of a
// missing tag. The preset name is the part of the old record that stays.
TEST_F(SymbolPathBlock, TheDefaultBlockIgnoresTheTextAndTakesAClockSeed) {
  const MetaBrushPGParams after = read("$\t\rA\t2\rS4\t99\r", everyFieldSet(), -2);
  EXPECT_EQ(after.dragStyle, 0);
  EXPECT_EQ(after.cycleCount, 8);
  EXPECT_NE(after.seed, 99);
  EXPECT_NE(after.seed, -1);
  EXPECT_STREQ(after.header.presetName, "Mine");
}

TEST_F(SymbolPathBlock, UnusedTagsAreIgnored) {
  const std::string text = written(everyFieldSet(), 0);
  // The writer does not produce these four tags. They follow the last regular line here, and
  // reading them must leave the record the same as without them.
  std::string withUnused = text + "N\t5\rP2\t1.5\rR2\t3\rU2\t7\r";
  EXPECT_EQ(written(read(withUnused), 0), written(read(text), 0));
}

struct ReadCase {
  const char* name;
  const char* text;
  // A plain function pointer, so the lambdas in the table cannot capture anything and see only the
  // record that was read.
  bool (*holds)(const MetaBrushPGParams&);
};

class SymbolPathReads : public SymbolPathDocument, public ::testing::WithParamInterface<ReadCase> {};

// Values from outside are held to the panel's ranges; choices and sources
// outside their tables take their defaults.
TEST_P(SymbolPathReads, HoldValuesToTheirRanges) {
  const MetaBrushPGParams r = read(GetParam().text);
  // On a failure the whole record is printed as block text, which shows the value that came out.
  EXPECT_TRUE(GetParam().holds(r)) << written(r, 0);
}

// 4294967305 is 2^32 + 9, so its low 32 bits give 9. 70000 is held to 32767, where cutting it to
// 16 bits would give 4464. Cycle counts of 0 and 1 rise to 2. Choices work differently from
// amounts: a drag style of 3 goes to the default 0, not to the nearest allowed value, and an
// adjustment of 9 goes to its default 1.
INSTANTIATE_TEST_SUITE_P(
    Block, SymbolPathReads,
    ::testing::Values(
        ReadCase{"CycleEight", "$\t\rQ2\t8\r", [](const MetaBrushPGParams& r) { return r.cycleCount == 8; }},
        ReadCase{"CycleLow32Bits", "$\t\rQ2\t4294967305\r",
                 [](const MetaBrushPGParams& r) { return r.cycleCount == 9; }},
        ReadCase{"CycleOneWouldDivideByZero", "$\t\rQ2\t1\r",
                 [](const MetaBrushPGParams& r) { return r.cycleCount == 2; }},
        ReadCase{"CycleZero", "$\t\rQ2\t0\r", [](const MetaBrushPGParams& r) { return r.cycleCount == 2; }},
        ReadCase{"CycleHuge", "$\t\rQ2\t70000\r", [](const MetaBrushPGParams& r) { return r.cycleCount == 32767; }},
        ReadCase{"FadeCountZero", "$\t\rE\t0\r", [](const MetaBrushPGParams& r) { return r.fadeCount == 1; }},
        ReadCase{"DragStyleOutside", "$\t\rA\t3\r", [](const MetaBrushPGParams& r) { return r.dragStyle == 0; }},
        ReadCase{"StackStyleNegative", "$\t\rB\t-1\r", [](const MetaBrushPGParams& r) { return r.stackStyle == 0; }},
        ReadCase{"AdjustOutside", "$\t\rI\t9\r", [](const MetaBrushPGParams& r) { return r.adjustTerminal == 1; }},
        ReadCase{"SourceOutside", "$\t\rX\t4\rg\t3\r",
                 [](const MetaBrushPGParams& r) {
                   // Source 4 is one past the table and falls back to 0, while 3 is the last
                   // allowed value and stays.
                   return r.commonYuragi_select[kItemOffsetH] == 0 && r.commonYuragi_select[kItemColor] == 3;
                 }},
        ReadCase{"ScaleAndOffsets", "$\t\rO\t100\rR\t-50.0,3.0\r",
                 [](const MetaBrushPGParams& r) { return r.scale == 40 && r.offset.h == -40 && r.offset.v == 3; }},
        ReadCase{"Angles", "$\t\rP\t7\rU\t-7\rO2\t4\r",
                 [](const MetaBrushPGParams& r) {
                   // Angles are in radians and are held at the limit, not wrapped: 7 becomes pi,
                   // where a wrap by a full turn would give about 0.72.
                   return std::abs(r.angle - kPi) < 1e-6 && std::abs(r.rotate + kPi) < 1e-6 &&
                          std::abs(r.shiftAngle - kPi) < 1e-6;
                 }},
        ReadCase{"Fractions", "$\t\rS2\t2\rY2\t-1\rf2\t5\rG\t11\rK\t0.5\r",
                 [](const MetaBrushPGParams& r) {
                   // Fractions are held between 0 and 1, so 2 becomes 1 and -1 becomes 0. The
                   // spacing stops at 10, and the base width does not go below 1.
                   return r.randRatio == 1 && r.rndFourColor[0] == 0 && r.rndGrayColor == 1 && r.spacePercent == 10 &&
                          r.baseWidth == 1;
                 }},
        ReadCase{"FadeColourOfAnotherKind", "$\t\rF\t4,0.5,0.5,0.5,0.5\r",
                 [](const MetaBrushPGParams& r) {
                   // A kind that the fade colour cannot have drops the whole line, components
                   // included. The default for the document's model is used, here RGB white, so
                   // red is 1 and not the 0.5 in the text.
                   return r.fadeColor.kind == kThreeColor && r.fadeColor.c.rgb.red == 1;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected components stand in the order of the union; slots that a kind does not use are 0
// and are not compared.
struct FadeColorCase {
  const char* name;
  int16_t model;
  AIColorTag kind;
  AIReal c0, c1, c2, c3;
};

class DefaultFadeColors : public SymbolPathDocument, public ::testing::WithParamInterface<FadeColorCase> {};

TEST_P(DefaultFadeColors, AreWhiteInTheDocumentsModel) {
  const FadeColorCase& c = GetParam();
  // The model is set before the call because the function takes only the colour to fill and finds
  // the model in the open document.
  ASSERT_EQ(document().setColorModel(c.model), kNoErr);
  AIColor color{};
  // A pattern is never the answer, so a kind left unwritten fails the next check.
  color.kind = kPattern;
  getDefaultFadeColor_Mbr(&color);
  EXPECT_EQ(color.kind, c.kind);
  const AIReal* got = &color.c.f.cyan;
  const AIReal want[] = {c.c0, c.c1, c.c2, c.c3};
  // Compares one component for gray, three for RGB and four for CMYK, since the remaining slots
  // have no meaning for the kind.
  for (int i = 0; i < (c.kind == kGrayColor ? 1 : c.kind == kThreeColor ? 3 : 4); ++i) EXPECT_EQ(got[i], want[i]);
}

// White is no ink in gray and CMYK, so those components are 0, but full light in RGB, so those are
// 1.
INSTANTIATE_TEST_SUITE_P(Block, DefaultFadeColors,
                         ::testing::Values(FadeColorCase{"Gray", kDocGrayColorModel, kGrayColor, 0, 0, 0, 0},
                                           FadeColorCase{"Rgb", kDocRGBColorModel, kThreeColor, 1, 1, 1, 0},
                                           FadeColorCase{"Cmyk", kDocCMYKColorModel, kFourColor, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no document there is no model to choose by, and the colour passed in is left alone. The
// call returns nothing to show this, so a caller should pass a colour that already holds a usable
// value.
TEST_F(SymbolPathBlock, WithoutADocumentTheFadeColourStays) {
  plugin.host.closeDocument();
  AIColor color{};
  color.kind = kPattern;
  getDefaultFadeColor_Mbr(&color);
  EXPECT_EQ(color.kind, kPattern);
}

}  // namespace

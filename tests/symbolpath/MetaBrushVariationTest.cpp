// Each copy's values from the sources, flags and ranges, with the random
// numbers scripted: which draw feeds which value, how many draws a copy takes,
// the smoothing, the alternation and the symbol order.
#include <algorithm>
#include <cmath>

#include "ScriptedRandom.h"
#include "SymbolPathDocument.h"
#include "core/Angles.h"
#include "symbolpath/MetaBrushVariation.h"

namespace {

// Feeds scripted random numbers to the code that works out each copy's values, and compares the
// results with figures worked by hand. The inputs are globals: symbol bounds, the working record,
// the copy's position, the alternation state and the random slots. SetUp gives them known values,
// with three symbols of 10 x 20, 20 x 40 and 30 x 60, and a test changes what it needs before
// calling copy or the engine's functions. Alternation and smoothing carry over from one copy to
// the next, so the order and number of calls matter.
class SymbolPathVariation : public SymbolPathDocument {
 protected:
  void SetUp() override {
    SymbolPathDocument::SetUp();
    gBound_Mbr[0] = {10, 20};
    gBound_Mbr[1] = {20, 40};
    gBound_Mbr[2] = {30, 60};
    gDupObjCountMax_Mbr = 3;
    // List position and symbol index are made equal, so expected symbol numbers can be read as
    // positions in the list.
    for (int16_t k = 0; k < 3; ++k) gDupObjIndex_Mbr[k] = k;
    gStrokeWidthMax_Mbr = 4;
    gSegTanAngle_Mbr = 0;
    gDupSum_Mbr = 0;
    gFlop_Mbr = 1;
    clearRandomSlots_Mbr();
    // The defaults may switch some flags on; clearing them leaves a test with only those it sets
    // through flag.
    std::fill(std::begin(gMbrGpp->commonYuragi_f), std::end(gMbrGpp->commonYuragi_f), 0);
  }
  // The flags form one flat array with kSymbolItemCount entries per kind, so an item's place is
  // the kind's row start plus the item.
  static void flag(int kind, int item, bool on = true) {
    gMbrGpp->commonYuragi_f[kind * kSymbolItemCount + item] = on;
  }
  // Every item but the object and the distortions random over 0..1.
  static void everyRangeOneAndRandom() {
    MetaBrushPGParams& p = *gMbrGpp;
    p.size = p.offset = p.shear = {1, 1};
    p.rotate = 1;
    for (AIReal& c : p.rndFourColor) c = 1;
    for (AIReal& c : p.rndThreeColor) c = 1;
    p.rndGrayColor = 1;
    for (int item : {kItemOffsetH, kItemOffsetV, kItemSizeH, kItemSizeV, kItemShearH, kItemShearV, kItemRotate,
                     kItemColor})
      flag(kVaryRnd, item);
  }
  // The symbol index has to be in the entry before the call, which sizes the values by that
  // symbol's bounds. A width of -1 stands for a stroke width that was not measured.
  static SymbolInfo_Mbr copy(int16_t symbol, double w = -1) {
    SymbolInfo_Mbr table[1]{};
    table[0].symbolIndex = symbol;
    storeArrangedSymbolInfo(table, 0, w);
    return table[0];
  }
};

// Draw number k has the value k / 100, so a result tells which draw fed it: 0.03 can only come
// from the third.
std::vector<double> hundredths(int n) {
  std::vector<double> out;
  for (int i = 1; i <= n; ++i) out.push_back(i / 100.0);
  return out;
}

TEST_F(SymbolPathVariation, EachValueTakesItsDrawInTheFixedOrder) {
  everyRangeOneAndRandom();
  // With sizeForm 1 the vertical size uses its own draw; with 0, as in the next test, it copies
  // the horizontal one.
  gMbrGpp->sizeForm = 1;
  ScriptedRandom random(hundredths(20));
  const SymbolInfo_Mbr c = copy(0);
  EXPECT_EQ(ScriptedRandom::draws(), 15u);
  EXPECT_FLOAT_EQ(c.scale.h, 1.01f);
  EXPECT_FLOAT_EQ(c.scale.v, 1.02f);
  EXPECT_FLOAT_EQ(c.rotate, 0.03f);
  // Offsets are fractions of the symbol's size: 10 x 0.04 = 0.4 across and 20 x 0.05 = 1 up.
  EXPECT_FLOAT_EQ(c.offset.h, 10 * 0.04f);
  EXPECT_FLOAT_EQ(c.offset.v, 20 * 0.05f);
  // Shear is scaled by the ratio of the sides, width over height for h and the inverse for v: 0.06
  // x 10 / 20 = 0.03 and 0.07 x 20 / 10 = 0.14.
  EXPECT_FLOAT_EQ(c.shear.h, 0.06f * 10 / 20);
  EXPECT_FLOAT_EQ(c.shear.v, 0.07f * 20 / 10);
  const AIReal colours[] = {c.fourColor[0], c.fourColor[1], c.fourColor[2],  c.fourColor[3],
                            c.threeColor[0], c.threeColor[1], c.threeColor[2], c.grayColor};
  // Seven draws go to size, rotation, offset and shear; draws 8 to 15 go to the four, three and
  // one colour values, which makes the 15.
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(colours[k], (8 + k) / 100.0, 1e-6) << k;
}

TEST_F(SymbolPathVariation, TheVerticalSizeIsDrawnEvenWhenItFollowsTheHorizontal) {
  everyRangeOneAndRandom();
  gMbrGpp->sizeForm = 0;
  ScriptedRandom random(hundredths(20));
  const SymbolInfo_Mbr c = copy(0);
  EXPECT_EQ(ScriptedRandom::draws(), 15u);
  EXPECT_FLOAT_EQ(c.scale.v, c.scale.h);
  // Rotation still gets the third draw. If the unused vertical size skipped its draw, each later
  // value would shift by one and the same seed would give other copies.
  EXPECT_FLOAT_EQ(c.rotate, 0.03f);
}

TEST_F(SymbolPathVariation, ARandomSymbolDrawsOnceBeforeTheCopysValues) {
  flag(kVaryRnd, kItemObject);
  ScriptedRandom random({0.7, 0.5});
  short counter = 0;
  // 0.7 x 3 symbols = 2.1, cut to index 2, and the counter is set to it.
  EXPECT_EQ(getDupObjectIndex(&counter, -1), 2);
  EXPECT_EQ(counter, 2);
  EXPECT_EQ(ScriptedRandom::draws(), 1u);
  copy(2);
  // Without ranges or flags the values still take their draws.
  EXPECT_EQ(ScriptedRandom::draws(), 16u);
}

struct RatioCase {
  const char* name;
  double ratio;
  double first, second;  // horizontal offsets of two copies drawing 0.8 then 0.2
};

class SmoothedRandom : public SymbolPathVariation, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(SmoothedRandom, WeighsAFreshNumberAgainstTheSlotsLast) {
  gMbrGpp->randRatio = AIReal(GetParam().ratio);
  gMbrGpp->offset.h = 1;
  flag(kVaryRnd, kItemOffsetH);
  std::vector<double> script(15, 0.0);
  // The horizontal offset takes a copy's fourth draw, index 3. A copy takes 15 draws, so the
  // second copy's is at 15 + 3 = 18.
  script[3] = 0.8;
  script.resize(30, 0.0);
  script[18] = 0.2;
  ScriptedRandom random(script);
  // The declarators are evaluated from left to right, so the 0.8 copy is made before the 0.2 one.
  // Dividing by the symbol's width of 10 leaves the bare factor.
  const double first = copy(0).offset.h / 10, second = copy(0).offset.h / 10;
  EXPECT_NEAR(first, GetParam().first, 1e-6);
  EXPECT_NEAR(second, GetParam().second, 1e-6);
  EXPECT_EQ(ScriptedRandom::draws(), 30u) << "every draw is made, whatever the ratio";
}

INSTANTIATE_TEST_SUITE_P(Variation, SmoothedRandom,
                         ::testing::Values(RatioCase{"Independent", 1, 0.8, 0.2}, RatioCase{"None", 0, 0, 0},
                                           RatioCase{"Half", 0.5, 0.4, 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SymbolPathVariation, TheCycleSourceRunsFromMinusOneToOneOverTheCycle) {
  gMbrGpp->commonYuragi_select[kItemOffsetH] = kSourceCycle;
  gMbrGpp->offset.h = 1;
  gMbrGpp->cycleCount = 8;
  ScriptedRandom random({0.5});
  // The factor is -1 + 2 x (n mod 8) / 7, so position 1 gives -0.714286, position 7 reaches 1 and
  // position 8 starts again at -1.
  const double want[] = {-1, -0.714286, -0.428571, -0.142857, 0.142857, 0.428571, 0.714286, 1, -1};
  for (int n = 0; n < 9; ++n) {
    gDupSum_Mbr = n;
    EXPECT_NEAR(copy(0).offset.h / 10, want[n], 1e-5) << n;
  }
}

// The range is 2, so a factor from -1 to 1 gives -2 to 2. A width of 2 out of a maximum of 4 is
// halfway and gives 0; an unmeasured width acts as the constant 1 and gives 2. A direction along
// the horizontal gives -1, one across it +1.
struct SourceCase {
  const char* name;
  int16_t source;
  bool turn, rvrs;
  double w, theta;
  double want;  // the horizontal offset over W, before alternation (flop 0)
};

class SourceFactors : public SymbolPathVariation, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SourceFactors, ScaleTheRange) {
  const SourceCase& c = GetParam();
  gMbrGpp->commonYuragi_select[kItemOffsetH] = c.source;
  flag(kVaryTurn, kItemOffsetH, c.turn);
  flag(kVaryRvrs, kItemOffsetH, c.rvrs);
  gMbrGpp->offset.h = 2;
  gSegTanAngle_Mbr = c.theta;
  gFlop_Mbr = 0;  // the size items turn it over: the other items see 1
  ScriptedRandom random({0.5});
  SymbolInfo_Mbr info{};
  setupVariable(&info, c.w);
  EXPECT_NEAR(info.offset.h / 10, c.want, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Variation, SourceFactors,
    ::testing::Values(SourceCase{"ConstantRvrs", kSourceConstant, false, true, -1, 0, -2},
                      SourceCase{"WidthHalf", kSourceStrokeWidth, false, false, 2, 0, 0},
                      SourceCase{"WidthFullTurn", kSourceStrokeWidth, true, false, 4, 0, 2},
                      SourceCase{"WidthUnmeasuredIsConstant", kSourceStrokeWidth, false, false, -1, 0, 2},
                      SourceCase{"DirectionAlong", kSourceDirection, false, false, -1, 0, -2},
                      SourceCase{"DirectionAcross", kSourceDirection, false, false, -1, kPi / 2, 2},
                      SourceCase{"DirectionAgainstTurnRvrs", kSourceDirection, true, true, -1, kPi, 2},
                      SourceCase{"DirectionDiagonal", kSourceDirection, false, true, -1, -kPi / 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SymbolPathVariation, TurnAlternatesTheSizeOnEvenCopiesAndTheOthersOnOddOnes) {
  gMbrGpp->size.h = 0.5;
  gMbrGpp->offset.h = 1;
  flag(kVaryTurn, kItemSizeH);
  flag(kVaryTurn, kItemOffsetH);
  gMbrGpp->sizeForm = 1;
  ScriptedRandom random({0.5});
  // Size and offset alternate in opposite phase, and the state carries over between copies. The
  // scale runs 1 - 0.5, 1 + 0.5, 1 - 0.5, while the offset starts at +10 and then turns to -10.
  const SymbolInfo_Mbr c0 = copy(0), c1 = copy(0), c2 = copy(0);
  EXPECT_FLOAT_EQ(c0.scale.h, 0.5f);
  EXPECT_FLOAT_EQ(c1.scale.h, 1.5f);
  EXPECT_FLOAT_EQ(c2.scale.h, 0.5f);
  EXPECT_FLOAT_EQ(c0.offset.h, 10);
  EXPECT_FLOAT_EQ(c1.offset.h, -10);
}

// With the random flag alone a draw u is used as it stands, from 0 to 1; adding the turn flag maps
// it to 2u - 1 before the alternation.
TEST_F(SymbolPathVariation, TurnWithRandomSpansMinusOneToOne) {
  gMbrGpp->size.h = 1;
  flag(kVaryRnd, kItemSizeH);
  flag(kVaryTurn, kItemSizeH);
  ScriptedRandom random({0.0});
  // u 0 gives -1; copy 0 sees the flop: +1, the scale doubles.
  EXPECT_FLOAT_EQ(copy(0).scale.h, 2);
}

struct OrderCase {
  const char* name;
  bool rvrs;
  short want[5];
};

class SymbolOrder : public SymbolPathVariation, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SymbolOrder, RepeatsTheListWithTheConstantSource) {
  flag(kVaryRvrs, kItemObject, GetParam().rvrs);
  short counter = 0;
  for (int k = 0; k < 5; ++k) {
    // The counter moves before the index is read, and the first call is flagged so that the list
    // starts at its beginning. With three symbols the fourth copy is back at the first entry, 0
    // forward or 2 reversed.
    nextObjectCount(k == 0, &counter);
    EXPECT_EQ(getDupObjectIndex(&counter, -1), GetParam().want[k]) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Variation, SymbolOrder,
                         ::testing::Values(OrderCase{"Forward", false, {0, 1, 2, 0, 1}},
                                           OrderCase{"Reversed", true, {2, 1, 0, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SymbolPathVariation, ZeroSizesAndAZeroScaleGiveNoInfiniteValues) {
  // Symbol 0 has no width and symbol 1 no height, so each side ratio used for shear has a zero
  // divisor in one of them. The expected shear there is 0.
  gBound_Mbr[0] = {0, 20};
  gBound_Mbr[1] = {10, 0};
  gMbrGpp->shear = {1, 1};
  gMbrGpp->distort = {0.5, 0.5};
  gMbrGpp->scale = 0;
  gMbrGpp->inStrokeWidth_f = 1;
  ScriptedRandom random({0.5});
  const SymbolInfo_Mbr flat = copy(1, 3);
  EXPECT_EQ(flat.shear.h, 0);
  EXPECT_EQ(flat.shear.v, 0);
  EXPECT_FLOAT_EQ(flat.distort.h, 5) << "a zero scale leaves the width undivided";
  EXPECT_FLOAT_EQ(flat.scale.h, 0.0001f) << "the stroke width cannot scale a flat symbol; no scale is 0";
  const SymbolInfo_Mbr thin = copy(0, 3);
  EXPECT_EQ(thin.shear.v, 0);
  // These values have no fixed figure here; the rule is only that no zero size or scale turns them
  // infinite or into NaN.
  for (AIReal v : {flat.scale.v, thin.scale.h, thin.distort.h, thin.distort.v}) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(SymbolPathVariation, TheStrokeWidthSetsTheHeightAboveTheBaseWidth) {
  gMbrGpp->inStrokeWidth_f = 1;
  gMbrGpp->baseWidth = 10;
  gMbrGpp->scale = 2;
  gMbrGpp->sizeForm = 1;
  ScriptedRandom random({0.5});
  // The vertical scale is scale x max(width, baseWidth) / symbol height: 2 x 30 / 20 = 3. A width
  // of 4 is raised to the base of 10 and gives 1, and an unmeasured width leaves the plain scale
  // of 2.
  EXPECT_FLOAT_EQ(copy(0, 30).scale.v, 2 * 30 / 20.0f);
  EXPECT_FLOAT_EQ(copy(0, 4).scale.v, 2 * 10 / 20.0f);
  EXPECT_FLOAT_EQ(copy(0, -1).scale.v, 2);
}

// The mapping is 2u - 1, so 0.25 gives -0.5. All three draws share one slot, so the exact results
// also show that the default ratio mixes in none of the slot's last number.
TEST_F(SymbolPathVariation, RealRnd11MapsADrawOntoMinusOneToOne) {
  ScriptedRandom random({0, 0.25, 0.5});
  EXPECT_DOUBLE_EQ(realRnd_11(kSlotAnchorH), -1);
  EXPECT_DOUBLE_EQ(realRnd_11(kSlotAnchorH), -0.5);
  EXPECT_DOUBLE_EQ(realRnd_11(kSlotAnchorH), 0);
}

}  // namespace

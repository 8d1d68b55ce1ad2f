// Border's generation on the stand-in document: copy counts, the colour ramp,
// shifts and shadows, stacking, spot colours and the builds' stroke alignment.
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "AICustomColor.h"
#include "AIGroup.h"
#include "AIPaintStyle.h"
#include "LiveEffectDocument.h"
#include "core/Angles.h"
#include "core/BuildProfile.h"
#include "core/PaintStyleSuite.h"
#include "livegroups/border/BorderLiveObjects.h"
#include "livegroups/border/BorderPGHandlers.h"
#include "livegroups/border/BorderPGLimits.h"
#include "livegroups/border/BorderSteps.h"
#include "support/AllocatedBytes.h"

namespace {

// Applies Border to a 100 pt square with a 4 pt red stroke and a blue fill, and checks the copies
// it generates. A test changes the working record, selects the source and applies the effect; the
// host update then generates the art, and helpers return the copies from the top down. Outside
// gives one group with a fill-only copy above the bands; Inside gives a clipping group holding a
// mask and a group of copies. As the ramp runs from red to blue, a band's red tells its place in
// it.
const AIColor kRed = rgb(1, 0, 0);
const AIColor kBlue = rgb(0, 0, 1);

// Four decimals hide the difference between AIReal results and expected values worked out in
// double.
double rounded(double value) { return std::round(value * 1e4) / 1e4; }

class BorderGeneration : public LiveEffectDocument {
 protected:
  void SetUp() override {
    LiveEffectDocument::SetUp();
    source = square(0, 0, 100);
    paint(source, kRed, kBlue, 4);
  }
  // Wraps the source with these changes to the working record and lets the
  // host generate it; the result art's children.
  template <class Change>
  std::vector<AIArtHandle> generate(Change change) {
    // SetUp sets the defaults once per test, so a second call within a test starts from the
    // changes of the first.
    change(*gBorGpp);
    select(source);
    EXPECT_EQ(applyBorder(), kNoErr);
    EXPECT_EQ(hostUpdates(), kNoErr);
    // The new live object is expected on top of the layer, hence index 0. It is kept so that a
    // test can regenerate it.
    object = layerArt()[0];
    return children(resultArt(object));
  }
  template <class Change>
  std::vector<AIArtHandle> outsideCopies(Change change) {
    const auto result = generate(change);
    EXPECT_EQ(result.size(), 1u);
    return result.empty() ? result : children(result[0]);
  }
  // The Inside copies, with the clipping group's mask checked.
  template <class Change>
  std::vector<AIArtHandle> insideCopies(Change change) {
    const auto result = generate([&](BorderPGParams& p) {
      // Set before the test's own change, so that change sees the Inside style.
      p.borderStyle = kBorderInside;
      change(p);
    });
    EXPECT_EQ(result.size(), 1u);
    if (result.empty()) return result;
    ASBoolean clipped = false;
    EXPECT_EQ(sAIGroup->GetGroupClipped(result[0], &clipped), kNoErr);
    EXPECT_TRUE(clipped);
    const auto inClip = children(result[0]);
    EXPECT_EQ(inClip.size(), 2u);
    if (inClip.size() != 2) return {};
    // The mask must be the upper of the two members; the group of copies lies below it.
    const AIPathStyle mask = styleOf(inClip[0]);
    EXPECT_TRUE(mask.clip && !mask.fillPaint && !mask.strokePaint);
    return children(inClip[1]);
  }
  static std::vector<double> lefts(const std::vector<AIArtHandle>& art) {
    std::vector<double> out;
    // These bounds leave the stroke out, so a wide copy and a narrow one in the same place give
    // the same left edge and only shifts show.
    for (AIArtHandle a : art) out.push_back(rounded(boundsOf(a).left));
    return out;
  }
  // Reads the RGB member of the colour, so it makes sense only for strokes of kind kThreeColor.
  static std::vector<double> strokeReds(const std::vector<AIArtHandle>& art) {
    std::vector<double> out;
    for (AIArtHandle a : art) out.push_back(rounded(styleOf(a).stroke.color.c.rgb.red));
    return out;
  }

  AIArtHandle source = nullptr;
  AIArtHandle object = nullptr;
};

// Sets the style together with the count, since the automatic styles take their count from the
// stroke width. The count is captured by value, so the returned function can be kept.
auto customSteps(int32_t count) {
  return [count](BorderPGParams& p) {
    p.stepStyle = kBorderStepsCustom;
    p.step = count;
  };
}

struct StepCase {
  double width;
  int32_t high, mid, low;
};

class AutoSteps : public ::testing::TestWithParam<StepCase> {};

// The width is rounded first: 7.4 gives 7 for Mid, twice that, 14, for High, and half of it
// rounded up, 4, for Low. Doubling before rounding would give 15. A count too large for int32_t
// stops at INT32_MAX, and Custom has no automatic count.
TEST_P(AutoSteps, ComeFromTheStrokeWidth) {
  EXPECT_EQ(autoStepCount(kBorderStepsHigh, GetParam().width), GetParam().high);
  EXPECT_EQ(autoStepCount(kBorderStepsMid, GetParam().width), GetParam().mid);
  EXPECT_EQ(autoStepCount(kBorderStepsLow, GetParam().width), GetParam().low);
  EXPECT_EQ(autoStepCount(kBorderStepsCustom, GetParam().width), 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, AutoSteps,
                         ::testing::Values(StepCase{2.5, 6, 3, 2}, StepCase{3, 6, 3, 2}, StepCase{7.4, 14, 7, 4},
                                           StepCase{5, 10, 5, 3}, StepCase{600, 1200, 600, 300},
                                           StepCase{1e12, INT32_MAX, INT32_MAX, INT32_MAX}));

struct RampCase {
  const char* name;
  double arc;
  bool reverse;
  std::vector<double> weights;  // of the copies as they are made
};

class Ramp : public BorderGeneration, public ::testing::WithParamInterface<RampCase> {};

TEST_P(Ramp, RunsFromTheStrokeColourToTheFillColour) {
  const auto copies = outsideCopies([](BorderPGParams& p) {
    customSteps(4)(p);
    p.brightness = AIReal(GetParam().arc);
    p.brightnessReverse_f = GetParam().reverse;
  });
  // Four bands and the fill-only copy on top, which the comparison below leaves out.
  ASSERT_EQ(copies.size(), 5u);
  std::vector<double> expected;
  // The copies are made from the bottom up but listed from the top down, so the weights are read
  // backwards: 1, 0.75, 0.5, 0.25 is expected as 0.25, 0.5, 0.75, 1.
  for (auto w = GetParam().weights.rbegin(); w != GetParam().weights.rend(); ++w) expected.push_back(rounded(*w));
  EXPECT_EQ(strokeReds({copies.begin() + 1, copies.end()}), expected);
}

// A weight is the stroke colour's share at t = 0, 0.25, 0.5 and 0.75. Straight gives 1 - t. Arc -1
// follows a quarter circle, sqrt(1 - t * t), about 0.968 at t = 0.25; arc 1 gives 1 - sqrt(1 - (1
// - t) * (1 - t)), about 0.339 there. Arc 0.5 is the mean of straight and full arc: 0.375 + 0.5 *
// 0.339, about 0.544.
const RampCase kRamps[] = {
    {"Straight", 0, false, {1, 0.75, 0.5, 0.25}},
    {"Reversed", 0, true, {0.25, 0.5, 0.75, 1}},
    {"ArcBelow", -1, false, {1, std::sqrt(1 - 0.0625), std::sqrt(0.75), std::sqrt(1 - 0.5625)}},
    {"ArcAbove", 1, false, {1, 1 - std::sqrt(1 - 0.5625), 1 - std::sqrt(0.75), 1 - std::sqrt(1 - 0.0625)}},
    {"HalfArc",
     0.5,
     false,
     {1, 0.375 + 0.5 * (1 - std::sqrt(1 - 0.5625)), 0.25 + 0.5 * (1 - std::sqrt(0.75)),
      0.125 + 0.5 * (1 - std::sqrt(1 - 0.0625))}},
};

INSTANTIATE_TEST_SUITE_P(Border, Ramp, ::testing::ValuesIn(kRamps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BorderGeneration, OneOutsideCopyHasTheFullStrokeUnderTheFillOnlyCopy) {
  const auto copies = outsideCopies(customSteps(1));
  ASSERT_EQ(copies.size(), 2u);
  const AIPathStyle top = styleOf(copies[0]);
  EXPECT_FALSE(top.strokePaint);
  EXPECT_TRUE(top.fillPaint);
  EXPECT_EQ(top.fill.color.c.rgb.blue, 1);
  const AIPathStyle band = styleOf(copies[1]);
  EXPECT_EQ(band.stroke.width, 4);
  EXPECT_EQ(strokeReds({copies[1]}), std::vector<double>{1});
  EXPECT_EQ(band.fill.color.c.rgb.red, 1) << "the fill takes the stroke colour";
  EXPECT_EQ(band.stroke.cap, kAIRoundCap);
}

TEST_F(BorderGeneration, FillAndStrokeOfDifferentKindsKeepTheStrokeUnshaded) {
  // An RGB stroke and a gray fill have no common components to blend, so each band keeps the plain
  // stroke colour.
  paint(source, kRed, gray(0.5), 4);
  const auto copies = outsideCopies(customSteps(3));
  ASSERT_EQ(copies.size(), 4u);
  // Starts at 1 to pass over the fill-only copy.
  for (size_t k = 1; k < copies.size(); ++k) {
    const AIPathStyle band = styleOf(copies[k]);
    EXPECT_EQ(band.stroke.color.kind, kThreeColor);
    EXPECT_EQ(band.stroke.color.c.rgb.red, 1);
    EXPECT_EQ(band.fill.color.kind, kThreeColor);
  }
}

TEST_F(BorderGeneration, CountAndWidthAreTheLargestFoundInTheSource) {
  AIArtHandle both = group();
  ASSERT_EQ(sAIArt->ReorderArt(source, kPlaceInsideOnBottom, both), kNoErr);
  AIArtHandle thin = square(10, 10, 20, both);
  paint(thin, kRed, kBlue, 2);
  paint(source, kRed, kBlue, AIReal(7.4));
  // The group becomes the source, so both paths are copied together in each step.
  source = both;
  const auto copies = outsideCopies([](BorderPGParams& p) {
    p.stepStyle = kBorderStepsMid;
    p.offset = 1;
    p.angle = 0;
  });
  ASSERT_EQ(copies.size(), 8u);
  // The lowest copy moves by the offset times the stroke width, 1 * 7.4, and not by the 7 steps or
  // the thinner path's 2. The group's left edge is that of the larger square, which starts at 0.
  EXPECT_EQ(lefts({copies.back()}), std::vector<double>{rounded(AIReal(7.4))});
}

struct ShiftCase {
  const char* name;
  int32_t style;
  bool shadow;
  double shadowOffset;
  double offset;
  int32_t count;
  std::vector<double> lefts;  // of the copies from the top down
};

class Shifts : public BorderGeneration, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(Shifts, MoveTheCopiesAlongTheAngleAndAwayFromTheLight) {
  auto change = [](BorderPGParams& p) {
    customSteps(GetParam().count)(p);
    p.offset = AIReal(GetParam().offset);
    p.angle = 0;
    p.shadow_f = GetParam().shadow;
    p.shadowOffset = AIReal(GetParam().shadowOffset);
    p.shadowAngle = 0;
  };
  const auto copies = GetParam().style == kBorderInside ? insideCopies(change) : outsideCopies(change);
  EXPECT_EQ(lefts(copies), GetParam().lefts);
}

// With a shadow each step gives a pair, the shadow being the lower copy. Outside, with offset 1,
// the upper copy lies one step short of its shadow: 0 and 1, 1 and 2, and so on below the
// fill-only copy at 0; Inside both lie at the same step. With offset 0 and shadow offset 2 the
// shadow moves to -2 outside and to 2 inside.
const ShiftCase kShifts[] = {
    {"Outside", kBorderOutside, false, 0, 1, 4, {0, 1, 2, 3, 4}},
    {"OutsideShadow", kBorderOutside, true, 0, 1, 4, {0, 0, 1, 1, 2, 2, 3, 3, 4}},
    {"Inside", kBorderInside, false, 0, 1, 4, {1, 2, 3, 4}},
    {"InsideShadowUnmoved", kBorderInside, true, 0, 1, 4, {1, 1, 2, 2, 3, 3, 4, 4}},
    {"OutsideShadowAwayFromTheLight", kBorderOutside, true, 2, 0, 2, {0, 0, -2, 0, -2}},
    {"InsideShadowTowardTheLight", kBorderInside, true, 2, 0, 2, {0, 2, 0, 2}},
};

INSTANTIATE_TEST_SUITE_P(Border, Shifts, ::testing::ValuesIn(kShifts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BorderGeneration, InsideCopiesRunFromTheNarrowestOnTopAndOnlyTheWidestKeepsItsFill) {
  const auto copies = insideCopies(customSteps(4));
  ASSERT_EQ(copies.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    const AIPathStyle band = styleOf(copies[k]);
    EXPECT_EQ(band.stroke.width, AIReal(k + 1)) << k;
    // The widest copy lies at the bottom. A fill on a narrower one above it would cover the inner
    // part of the wider strokes.
    EXPECT_EQ(band.fillPaint, k == 3) << k;
  }
}

TEST_F(BorderGeneration, TheShadowTintsTheLowerCopyOfEachStep) {
  const auto copies = outsideCopies([](BorderPGParams& p) {
    customSteps(1)(p);
    p.shadow_f = 1;
    p.shadow = AIReal(0.25);
  });
  ASSERT_EQ(copies.size(), 3u);
  // The shadow amount of 0.25 takes a quarter off the red: 1 becomes 0.75 in the lower copy, while
  // the upper one keeps the full stroke colour.
  EXPECT_EQ(strokeReds({copies[1], copies[2]}), (std::vector<double>{1, 0.75}));
}

TEST_F(BorderGeneration, AThousandStepsMakeAThousandCopies) {
  EXPECT_EQ(outsideCopies(customSteps(1000)).size(), 1001u);
  // A fresh square is needed, as the first one is now inside a live object. Inside makes no
  // fill-only copy, so a thousand steps with shadows give exactly 2000.
  source = square(200, 0, 100);
  EXPECT_EQ(insideCopies([](BorderPGParams& p) {
              customSteps(1000)(p);
              p.shadow_f = 1;
            }).size(),
            2000u);
}

// The copies share the source's geometry, and so do the undo steps that keep
// the copies of earlier regenerations: what the steps hold does not grow with
// the anchors.
TEST_F(BorderGeneration, SixtyFourUndoStepsOfAThousandCopiesOfALargePathHoldLittle) {
  constexpr int kAnchors = 1000;
  std::vector<AIPathSegment> ring;
  for (int k = 0; k < kAnchors; ++k) {
    const double a = 2 * kPi * k / kAnchors;
    ring.push_back(corner(AIReal(300 * std::cos(a)), AIReal(300 * std::sin(a))));
  }
  source = newPath(ring, true);
  generate(customSteps(1000));
  // The loop below runs as many times as there are undo steps, so each regeneration still has its
  // step when memory is measured.
  ASSERT_EQ(document().undoStepLimit(), 64u);
  // Closes the first generation as a step of its own, so that its copies count in the baseline and
  // not in the growth.
  document().undo().commit();
  const size_t before = allocatedBytes();
  for (int regeneration = 0; regeneration < 64; ++regeneration) {
    ASSERT_EQ(updateBorder(object), kNoErr);
    document().undo().commit();
  }
  // Confirms that the last regeneration made the full set, as the division below counts on 1001
  // copies for each of the 64 steps.
  ASSERT_EQ(children(children(resultArt(object)).at(0)).size(), 1001u);
  const double heldPerCopy = double(allocatedBytes() - before) / (64 * 1001);
  // Each copy's anchors alone would take 56 KB; what a copy holds is its node
  // and the properties its own colour gives it (about 790 bytes).
  EXPECT_LT(heldPerCopy, 1000);
}

// No cap at the panel's most steps: the counts of wide strokes are the formulas'.
TEST_F(BorderGeneration, WideStrokesGetTheFormulasCounts) {
  paint(source, kRed, kBlue, 600);
  // High gives two steps per point: 600 * 2 = 1200 bands and the fill-only copy. Mid gives one per
  // point, so the 5000 pt stroke below makes 5000 bands and one more copy.
  EXPECT_EQ(outsideCopies([](BorderPGParams& p) { p.stepStyle = kBorderStepsHigh; }).size(), 1201u);
  source = square(200, 0, 100);
  paint(source, kRed, kBlue, 5000);
  EXPECT_EQ(outsideCopies([](BorderPGParams& p) { p.stepStyle = kBorderStepsMid; }).size(), 5001u);
}

// 2,500,001 copies of a square's four anchors lie one copy past the bound.
TEST_F(BorderGeneration, WorkPastTheBoundMakesNothingAndAnswersOutOfMemory) {
  // High doubles the width to 2,500,000 bands, and the fill-only copy adds one; at four anchors
  // each that comes to 10,000,004 anchors.
  paint(source, kRed, kBlue, 1'250'000);
  gBorGpp->stepStyle = kBorderStepsHigh;
  select(source);
  // Applying succeeds, since it only sets up the live object; the error comes when the host asks
  // for the art. The result art must then be empty, not partly filled.
  ASSERT_EQ(applyBorder(), kNoErr);
  EXPECT_EQ(hostUpdates(), kOutOfMemoryErr);
  EXPECT_TRUE(children(resultArt(layerArt()[0])).empty());
}

TEST_F(BorderGeneration, ATagMissingFromTheTextKeepsItsDefault) {
  select(source);
  // The host update is held back until the text has been replaced, so the first generation already
  // reads the shortened text.
  ASSERT_EQ(applyBorder(), kNoErr);
  object = layerArt()[0];
  // No C: the step style stays Auto (Mid), four copies of a 4 pt stroke.
  const std::string text = "$\t\rA\t0\r";
  // The count is set first to make the stored data exactly as long as the text, so nothing of the
  // longer original stays behind it.
  ASSERT_EQ(sAIPluginGroup->SetPluginArtDataCount(object, text.size()), kNoErr);
  ASSERT_EQ(sAIPluginGroup->SetPluginArtDataRange(object, text.data(), 0, text.size()), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  EXPECT_EQ(children(children(resultArt(object))[0]).size(), 5u);
}

TEST_F(BorderGeneration, ASourceWithoutPathsMakesNoCopies) {
  kxhost::doc::ArtId placed = kxhost::doc::kNoArt;
  AIArtHandle holder = group();
  // Placed art goes straight into the document; resolve turns the plug-in's handle into the id
  // this call takes.
  ASSERT_EQ(document().newArt(kPlacedArt, kPlaceInsideOnTop, document().resolve(holder), &placed), kNoErr);
  source = holder;
  // The helper still expects one group in the result art. It is the group that is empty: even the
  // fill-only copy is left out.
  EXPECT_TRUE(outsideCopies([](BorderPGParams&) {}).empty());
}

TEST_F(BorderGeneration, SpotColoursAreShadedAsTheirProcessColours) {
  AICustomColor spot{};
  spot.kind = kCustomFourColor;
  spot.c.f = {0, 1, 1, 0};
  AICustomColorHandle handle = nullptr;
  ASSERT_EQ(sAICustomColor->NewCustomColor(&spot, "Signal", &handle), kNoErr);
  AIColor stroke{};
  stroke.kind = kCustomColor;
  stroke.c.c = {handle, 1};
  AIColor fill = stroke;
  // The same spot colour at tint 0 stands for no ink, so the ramp runs from full magenta and
  // yellow to nothing.
  fill.c.c.tint = 0;
  paint(source, stroke, fill, 4);
  const auto copies = outsideCopies(customSteps(2));
  ASSERT_EQ(copies.size(), 3u);
  // The bottom band has weight 1 and needs no mixing, so it can stay a spot colour. The one above
  // has weight 0.5 and becomes a process colour with 0.5 magenta and 0.5 yellow.
  const AIPathStyle pure = styleOf(copies[2]);
  EXPECT_EQ(pure.stroke.color.kind, kCustomColor) << "the stroke end of the ramp is not shaded";
  const AIPathStyle half = styleOf(copies[1]);
  ASSERT_EQ(half.stroke.color.kind, kFourColor);
  EXPECT_EQ(std::vector<double>({half.stroke.color.c.f.cyan, half.stroke.color.c.f.magenta,
                                 half.stroke.color.c.f.yellow, half.stroke.color.c.f.black}),
            std::vector<double>({0, 0.5, 0.5, 0}));
  EXPECT_EQ(half.fill.color.kind, kFourColor);
}

TEST_F(BorderGeneration, TheNewerBuildsCentreTheStrokesTheOlderLeavesThem) {
  // The alignment is set on the source before generating, so that the copies can take it over.
  ASSERT_EQ(
      withPaintStyleSuite([&](const AIPaintStyleSuite& s) { return s.SetStrokeAlignment(source, kStrokeInside); }),
      kNoErr);
  const auto copies = outsideCopies(customSteps(2));
  ASSERT_EQ(copies.size(), 3u);
  const bool olderHost = std::strcmp(buildProfile().name, "KALDORIX5_CS6") == 0;
  for (AIArtHandle copy : copies) {
    // Not one of the alignments compared below, so a value that was never filled in cannot pass.
    int32_t alignment = -1;
    ASSERT_EQ(withPaintStyleSuite([&](const AIPaintStyleSuite& s) { return s.GetStrokeAlignment(copy, &alignment); }),
              kNoErr);
    EXPECT_EQ(alignment, olderHost ? kStrokeInside : kStrokeCentered);
  }
}

}  // namespace

// Trail's generation on the stand-in document: where the copies lie along each
// spacing curve, their tint ratios, the colour stepping toward white in every
// model, the opacity ramp, gradients (the half turn, no gradient piling up),
// group sources, and the object's life: only selected objects regenerate,
// apply, edit, undo, release, expand, and old text refused.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "AIBlendStyle.h"
#include "AIDocument.h"
#include "AIGradient.h"
#include "LiveEffectDocument.h"
#include "core/Angles.h"
#include "livegroups/common/ArtMoves.h"
#include "livegroups/trail/TrailColors.h"
#include "livegroups/trail/TrailLiveObjects.h"
#include "livegroups/trail/TrailPGBlock.h"

namespace {

constexpr double kTolerance = 1e-3;
constexpr double kTrail = 100;  // the default trail's length, down to the right at 45 degrees

using Change = std::function<void(TrailPGParams&)>;

AIColor cmyk(AIReal c, AIReal m, AIReal y, AIReal k) {
  AIColor color{};
  color.kind = kFourColor;
  color.c.f = {c, m, y, k};
  return color;
}

// Tests share one path: trail() edits the working record gTraGpp, wraps the selected source and
// lets the host generate, made() reads the work group, and copies() drops the source from it.
// gTraGpp outlives each call, so a second trail() in a test builds on the values of the first. The
// source square spans 0 to 100, which puts the start point at 50, 50.
class TrailGeneration : public LiveEffectDocument {
 protected:
  void SetUp() override {
    LiveEffectDocument::SetUp();
    ASSERT_EQ(sAIDocument->SetDocumentColorModel(kDocRGBColorModel), kNoErr);
    std::snprintf(gTraGpp->header.fileName, sizeof gTraGpp->header.fileName, "KALDORIX4_PST_Trail.txt");
    ASSERT_EQ(setupDefaultParms_TrailPG(nullptr, gTraGpp), kNoErr);
    *gTraGpp = kTrailPGDefaults;
    // Comes after the defaults are copied in, since that copy would overwrite both colours.
    getDefaultFadeColor_Tra(gTraGpp->color1, gTraGpp->color2);
    // With the cross hairs off the source is the first child of the work group, which copies()
    // relies on.
    gTraGpp->crossHairs_f = 0;
    source = square(0, 0, 100);
    fillOnly(source, rgb(1, 0, 0));
  }
  static void fillOnly(AIArtHandle path, const AIColor& fill) {
    AIPathStyle style = styleOf(path);
    style.fillPaint = true;
    style.fill.color = fill;
    style.strokePaint = false;
    ASSERT_EQ(sAIPathStyle->SetPathStyle(path, &style), kNoErr);
  }
  // Wraps the selected source with these changes and lets the host generate
  // it; the work group's art from the top.
  std::vector<AIArtHandle> trail(const Change& change) {
    change(*gTraGpp);
    // Brings the stored vectors into line with the changed angles and lengths before the record
    // goes into the object.
    updateTrailVectors(*gTraGpp);
    select(source);
    EXPECT_EQ(applyTrail(), kNoErr);
    EXPECT_EQ(hostUpdates(), kNoErr);
    // The new object is expected to be first on the layer; later steps select, update or release
    // it through this handle.
    object = layerArt()[0];
    return made();
  }
  std::vector<AIArtHandle> made() {
    const auto result = children(resultArt(object));
    EXPECT_EQ(result.size(), 1u);
    // The work group is the result's single child. An empty result gives an empty list, so
    // result[0] is not touched when nothing was generated.
    return result.empty() ? result : children(result[0]);
  }
  // Below the source, the first copy first.
  std::vector<AIArtHandle> copies(const Change& change) {
    auto art = trail(change);
    return art.empty() ? art : std::vector<AIArtHandle>(art.begin() + 1, art.end());
  }
  static AIRealPoint centreOf(AIArtHandle art) {
    const AIRealRect b = boundsOf(art);
    return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  }
  // How far along the trail a copy's centre lies, as a fraction.
  static double along(AIArtHandle art) {
    const AIRealPoint c = centreOf(art);
    // Straight distance from 50, 50 whatever the direction, so it holds only for a trail 100 long
    // and a source centred there: 25 points away gives 0.25.
    return std::hypot(c.h - 50, c.v - 50) / kTrail;
  }
  // Meant for RGB fills. The red source has green 0 and lightening toward white raises it, so
  // green measures the tint.
  static double greenOf(AIArtHandle art) { return styleOf(art).fill.color.c.rgb.green; }
  static double opacityOf(AIArtHandle art) {
    AIReal opacity = -1;
    EXPECT_EQ(sAIBlendStyle->GetOpacity(art, &opacity), kNoErr);
    return opacity;
  }
  static int32_t gradientCount() {
    int32_t count = 0;
    EXPECT_EQ(sAIGradient->CountGradients(&count), kNoErr);
    return count;
  }
  AIColor redToBlue() {
    AIGradientHandle g = nullptr;
    EXPECT_EQ(sAIGradient->NewGradient(&g), kNoErr);
    EXPECT_EQ(sAIGradient->SetGradientName(g, "Ramp"), kNoErr);
    for (int16_t n = 0; n < 2; ++n) {
      AIGradientStop stop{};
      EXPECT_EQ(sAIGradient->GetNthGradientStop(g, n, &stop), kNoErr);
      stop.color = n == 0 ? rgb(1, 0, 0) : rgb(0, 0, 1);
      EXPECT_EQ(sAIGradient->SetNthGradientStop(g, n, &stop), kNoErr);
    }
    AIColor color{};
    color.kind = kGradient;
    // The matrix stretches the gradient's unit length across the 100 wide square, from its left
    // edge at mid height.
    color.c.b = {g, {100, 0, 0, 100, 0, 50}};
    return color;
  }

  AIArtHandle source = nullptr;
  AIArtHandle object = nullptr;
};

// With one copy the position is 1 but the tint ratio is 0, so it gets the full offset and size
// change together with the start tint. 100 at 45 degrees is 70.7107 each way, and a start tint of
// 0.96 puts green at 1 - 0.96 = 0.04.
TEST_F(TrailGeneration, OneCopyLiesAtTheEndWithTheFullTurnAndSizesAndTheStartTint) {
  const auto made = copies([](TrailPGParams& p) {
    p.step = 1;
    p.stepKind = 1;
    p.hrzSize = p.vrtSize = AIReal(0.5);
    p.angle = AIReal(radiansFromDegrees(90));
  });
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NEAR(centreOf(made[0]).h, 50 + 70.7107, kTolerance);
  EXPECT_NEAR(centreOf(made[0]).v, 50 - 70.7107, kTolerance);
  // A quarter turn keeps a square's bounds, so the width shows the size alone: 100 times 0.5.
  EXPECT_NEAR(boundsOf(made[0]).right - boundsOf(made[0]).left, 50, kTolerance);
  // Tint ratio 0: the source's red lightened by the start tint.
  EXPECT_NEAR(greenOf(made[0]), 0.04, kTolerance);
  EXPECT_NEAR(styleOf(made[0]).fill.color.c.rgb.red, 1, kTolerance);
}

// Expected values for three copies, first to last: positions as fractions of the trail, tints as
// ratios between the start and end tint.
struct CurveCase {
  int32_t stepKind;
  double positions[3];
  double tints[3];
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << "stepKind " << c.stepKind; }

class TrailCurves : public TrailGeneration, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(TrailCurves, PlaceAndTintThreeCopies) {
  const CurveCase& c = GetParam();
  const auto made = copies([&](TrailPGParams& p) {
    p.step = 3;
    p.stepKind = c.stepKind;
    // A full start tint leaves the first copy's red untouched, so green starts at 0 and equals the
    // ratio.
    p.startTint = 1;
    p.hrzSize = 2;
  });
  ASSERT_EQ(made.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(along(made[k]), c.positions[k], kTolerance) << k;
    // Size follows the position, not the tint ratio: at position 1/3 a doubling gives 100 times
    // 4/3.
    EXPECT_NEAR(boundsOf(made[k]).right - boundsOf(made[k]).left, 100 * (1 + c.positions[k]), kTolerance) << k;
    // Red toward white by the tint ratio: green is the ratio itself.
    EXPECT_NEAR(greenOf(made[k]), c.tints[k], kTolerance) << k;
  }
}

// Positions come from t = 1/3, 2/3, 1 and tints from t = 0, 1/2, 1. Kind 1 uses t itself. Kind 0
// uses its square, so 2/3 gives 4/9. Kind 2 uses 1 - (1 - t) squared, so 1/3 gives 5/9 and 1/2
// gives 0.75. Kind 7 is spaced evenly like kind 1.
INSTANTIATE_TEST_SUITE_P(Curves, TrailCurves,
                         ::testing::Values(CurveCase{1, {1.0 / 3, 2.0 / 3, 1}, {0, 0.5, 1}},
                                           CurveCase{0, {1.0 / 9, 4.0 / 9, 1}, {0, 0.25, 1}},
                                           CurveCase{2, {5.0 / 9, 8.0 / 9, 1}, {0, 0.75, 1}},
                                           CurveCase{7, {1.0 / 3, 2.0 / 3, 1}, {0, 0.5, 1}}));

TEST_F(TrailGeneration, AZeroLengthKeepsEveryCopyOnTheStartPoint) {
  const auto made = copies([](TrailPGParams& p) {
    p.step = 4;
    p.offsetLen = 0;
    p.hrzSize = p.vrtSize = AIReal(0.5);
  });
  ASSERT_EQ(made.size(), 4u);
  for (AIArtHandle copy : made) {
    EXPECT_NEAR(centreOf(copy).h, 50, kTolerance);
    EXPECT_NEAR(centreOf(copy).v, 50, kTolerance);
  }
}

TEST_F(TrailGeneration, ProcessBlackFadesToWhiteCopyByCopyBelowTheSource) {
  ASSERT_EQ(sAIDocument->SetDocumentColorModel(kDocCMYKColorModel), kNoErr);
  fillOnly(source, cmyk(0, 0, 0, 1));
  const auto art = trail([](TrailPGParams& p) {
    // Replacing the whole record turns the cross hairs back on, which SetUp had switched off, and
    // gives the default 25 copies. It also overwrites the fade colours, so they are fetched again,
    // now in a CMYK document.
    p = kTrailPGDefaults;
    getDefaultFadeColor_Tra(p.color1, p.color2);
  });
  ASSERT_EQ(art.size(), 27u) << "cross hairs, the source, 25 copies";
  EXPECT_EQ(typeOf(art[0]), kGroupArt);
  EXPECT_EQ(styleOf(art[1]).fill.color.c.f.black, 1) << "the source under the cross hairs";
  std::vector<double> blacks;
  for (size_t k = 2; k < art.size(); ++k) blacks.push_back(styleOf(art[k]).fill.color.c.f.black);
  EXPECT_NEAR(blacks.front(), 0.96, kTolerance);
  EXPECT_NEAR(blacks.back(), 0, kTolerance);
  // Sorted when read from the back, that is, black does not rise from one copy to the next.
  EXPECT_TRUE(std::is_sorted(blacks.rbegin(), blacks.rend()));
  EXPECT_LT(along(art[2]), along(art[3])) << "each copy below the one before, further on";
}

TEST_F(TrailGeneration, TheOpacityRampRunsFromTheStartTintToTheOpacity) {
  const auto ramp = copies([](TrailPGParams& p) {
    p.step = 3;
    p.stepKind = 1;
    p.opacity = AIReal(0.5);
  });
  ASSERT_EQ(ramp.size(), 3u);
  EXPECT_NEAR(opacityOf(ramp[0]), 0.96, kTolerance);
  // The ratios 0, 0.5 and 1 run from 0.96 to 0.5, so the middle copy gets 0.96 - 0.46 / 2 = 0.73.
  EXPECT_NEAR(opacityOf(ramp[1]), 0.73, kTolerance);
  EXPECT_NEAR(opacityOf(ramp[2]), 0.5, kTolerance);
  select(object);
  // At full opacity there is no ramp at all: the start tint's 0.96 is gone from the first copy
  // too.
  gTraGpp->opacity = 1;
  ASSERT_EQ(liveUpdateTrail(), kNoErr);
  const auto again = made();
  for (size_t k = 1; k < again.size(); ++k) EXPECT_EQ(opacityOf(again[k]), 1) << k;
}

TEST_F(TrailGeneration, AnOwnTargetAtFullStartTintLeavesTheFill) {
  const auto made = copies([](TrailPGParams& p) {
    p.step = 3;
    // The fill is its own target here, and with a full start tint even an end tint of 0.5 leaves
    // green at 0.
    p.color1Mode = kTrailModeFill;
    p.startTint = 1;
    p.endTint = AIReal(0.5);
  });
  for (AIArtHandle copy : made) EXPECT_EQ(greenOf(copy), 0);
}

// A gray stored target takes an RGB fill's model only while the stroke's
// target is gray too; otherwise the kinds differ and the fill stays.
TEST_F(TrailGeneration, AGrayTargetStepsAnRgbFillOnlyWithAGrayStrokeTarget) {
  const auto stepped = copies([](TrailPGParams& p) {
    p.step = 2;
    p.color1 = gray(0);
    p.color2 = gray(0);
  });
  EXPECT_NEAR(greenOf(stepped.back()), 1, kTolerance);
  EXPECT_EQ(gTraGpp->color1.kind, kThreeColor) << "adapted in the working record";
  select(object);
  ASSERT_EQ(releaseTrail(0), kNoErr);
  source = layerArt()[0];
  const auto left = copies([](TrailPGParams& p) {
    p.step = 2;
    // Set again because the first run turned the working record's color1 into an RGB colour.
    p.color1 = gray(0);
    p.color2 = rgb(1, 1, 1);
  });
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(greenOf(left.back()), 0);
}

TEST_F(TrailGeneration, AGroupWhoseFirstChildIsAnEmptyGroupHasItsPathsMoved) {
  AIArtHandle outer = group();
  // Gives the outer group an empty group beside the square. In the copy the square is the second
  // part, and it must still be moved and stepped.
  group(outer);
  AIArtHandle inner = square(0, 0, 100, outer);
  fillOnly(inner, rgb(1, 0, 0));
  ASSERT_EQ(sAIArt->DisposeArt(source), kNoErr);
  source = outer;
  const auto made = copies([](TrailPGParams& p) { p.step = 2; });
  ASSERT_EQ(made.size(), 2u);
  const auto parts = children(made.back());
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_NEAR(along(parts[1]), 1, kTolerance);
  EXPECT_NEAR(greenOf(parts[1]), 1, kTolerance);
}

TEST_F(TrailGeneration, AHalfTurnedGradientIsTurnedInTwoStepsAndSteppedIntoANewGradient) {
  fillOnly(source, redToBlue());
  const int32_t before = gradientCount();
  const auto made = copies([](TrailPGParams& p) {
    p.step = 1;
    p.angle = AIReal(kPi);
  });
  ASSERT_EQ(made.size(), 1u);
  const AIColor fill = styleOf(made[0]).fill.color;
  ASSERT_EQ(fill.kind, kGradient);
  // A half turn multiplies the 100 by the cosine of 180 degrees, giving -100, and the sine terms b
  // and c stay 0.
  EXPECT_NEAR(fill.c.b.matrix.a, -100, kTolerance);
  EXPECT_NEAR(fill.c.b.matrix.d, -100, kTolerance);
  EXPECT_NEAR(fill.c.b.matrix.b, 0, kTolerance);
  EXPECT_NEAR(fill.c.b.matrix.c, 0, kTolerance);
  EXPECT_EQ(gradientCount(), before + 1);
  char name[64] = {};
  ASSERT_EQ(sAIGradient->GetGradientName(fill.c.b.gradient, name, sizeof name), kNoErr);
  EXPECT_STREQ(name, "Ramp 2");
  AIGradientStop first{};
  ASSERT_EQ(sAIGradient->GetNthGradientStop(fill.c.b.gradient, 0, &first), kNoErr);
  EXPECT_NEAR(first.color.c.rgb.green, 0.04, kTolerance) << "red lightened by the start tint";
}

// A pattern moves with its copy and keeps its colours.
TEST_F(TrailGeneration, APatternIsCarriedAlongAndNotStepped) {
  AIColor stripes{};
  stripes.kind = kPattern;
  stripes.c.p.pattern = document().editResources().patterns.add({"Stripes", rgb(0.5, 0, 0.5)});
  stripes.c.p.transform = {1, 0, 0, 1, 0, 0};
  fillOnly(source, stripes);
  const auto made = copies([](TrailPGParams& p) {
    p.step = 1;
    p.hrzSize = p.vrtSize = 2;
  });
  ASSERT_EQ(made.size(), 1u);
  const AIColor fill = styleOf(made[0]).fill.color;
  ASSERT_EQ(fill.kind, kPattern);
  EXPECT_EQ(fill.c.p.pattern, stripes.c.p.pattern);
  EXPECT_NEAR(fill.c.p.transform.a, 2, kTolerance);
  EXPECT_NEAR(fill.c.p.transform.d, 2, kTolerance);
  // Doubling about 50 turns x into 2x - 50, and the trail adds 70.7107, so the shift is 20.7107.
  EXPECT_NEAR(fill.c.p.transform.tx, 70.7107 - 50, kTolerance);
}

TEST_F(TrailGeneration, UpdatesReuseTheGradientsTheyMade) {
  fillOnly(source, redToBlue());
  copies([](TrailPGParams& p) { p.step = 5; });
  const int32_t after = gradientCount();
  select(object);
  for (int k = 0; k < 3; ++k) {
    ASSERT_EQ(liveUpdateTrail(), kNoErr);
    ASSERT_EQ(hostUpdates(), kNoErr);
  }
  EXPECT_EQ(gradientCount(), after);
}

// The vectors an object's text carries are never trusted: the copies lie
// where the angles and lengths the panel shows put them.
TEST_F(TrailGeneration, CopiesFollowTheAnglesAndLengthsNotTheStoredVectors) {
  // Goes round trail(), because its call of updateTrailVectors would replace the wild vectors
  // before the object got them.
  gTraGpp->step = 2;
  gTraGpp->centerVector = {AIReal(3e38), AIReal(-3e38)};
  gTraGpp->offsetVector = {AIReal(-1e30), AIReal(1e30)};
  select(source);
  ASSERT_EQ(applyTrail(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  object = layerArt()[0];
  const auto art = made();
  ASSERT_EQ(art.size(), 3u);
  // The default spacing squares the fraction, so the first of two copies lies at 0.5 squared.
  EXPECT_NEAR(along(art[1]), 0.25, kTolerance) << "bunched at the start";
  EXPECT_NEAR(along(art[2]), 1, kTolerance);
  EXPECT_NEAR(gTraGpp->offsetVector.h, kTrail / std::sqrt(2.0), kTolerance) << "the working record agrees";
  EXPECT_NEAR(gTraGpp->centerVector.h, 0, kTolerance);
}

// The delivered targets are gray white: a gradient fades toward them in the
// document's model, as a flat colour does, and updates reuse what they made.
TEST_F(TrailGeneration, AGradientFadesTowardTheDeliveredGrayWhite) {
  for (int16_t model : {kDocRGBColorModel, kDocCMYKColorModel}) {
    ASSERT_EQ(sAIDocument->SetDocumentColorModel(model), kNoErr);
    AIColor ramp = redToBlue();
    if (model == kDocCMYKColorModel) {
      for (int16_t n = 0; n < 2; ++n) {
        AIGradientStop stop{};
        ASSERT_EQ(sAIGradient->GetNthGradientStop(ramp.c.b.gradient, n, &stop), kNoErr);
        // Red is 0, 1, 1, 0 and blue is 1, 1, 0, 0: magenta is 1 in both, so its fall to 0 at each
        // stop shows the fade.
        stop.color = four(n == 0 ? 0 : 1, 1, n == 0 ? 1 : 0, 0);
        ASSERT_EQ(sAIGradient->SetNthGradientStop(ramp.c.b.gradient, n, &stop), kNoErr);
      }
    }
    AIArtHandle shape = square(0, 0, 100);
    fillOnly(shape, ramp);
    source = shape;
    const auto made = copies([](TrailPGParams& p) {
      p.step = 2;
      p.color1 = gray(0);
      p.color2 = gray(0);
    });
    ASSERT_EQ(made.size(), 2u) << model;
    const AIColor fill = styleOf(made.back()).fill.color;
    ASSERT_EQ(fill.kind, kGradient) << model;
    EXPECT_NE(fill.c.b.gradient, ramp.c.b.gradient) << model << ": the last copy fades";
    for (int16_t n = 0; n < 2; ++n) {
      AIGradientStop stop{};
      ASSERT_EQ(sAIGradient->GetNthGradientStop(fill.c.b.gradient, n, &stop), kNoErr);
      if (model == kDocRGBColorModel) {
        ASSERT_EQ(stop.color.kind, kThreeColor);
        EXPECT_NEAR(stop.color.c.rgb.red, 1, kTolerance) << "stop " << n;
        EXPECT_NEAR(stop.color.c.rgb.green, 1, kTolerance) << "stop " << n;
        EXPECT_NEAR(stop.color.c.rgb.blue, 1, kTolerance) << "stop " << n;
      } else {
        ASSERT_EQ(stop.color.kind, kFourColor);
        EXPECT_NEAR(stop.color.c.f.magenta, 0, kTolerance) << "stop " << n;
      }
    }
    const int32_t count = gradientCount();
    select(object);
    ASSERT_EQ(liveUpdateTrail(), kNoErr);
    ASSERT_EQ(hostUpdates(), kNoErr);
    EXPECT_EQ(gradientCount(), count) << model << ": no gradient piles up";
    ASSERT_EQ(sAIArt->DisposeArt(object), kNoErr);
  }
}

TEST_F(TrailGeneration, AnObjectNotSelectedKeepsItsResult) {
  copies([](TrailPGParams& p) { p.step = 2; });
  const double before = centreOf(made().back()).h;
  // The source inside the object is moved while nothing on the layer is selected. The comparison
  // below is exact because the old result must stay, not be generated again.
  for (AIArtHandle art : layerArt()) deselect(art);
  ASSERT_EQ(translateArt(children(editArt(object))[0], 30, 0), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  EXPECT_EQ(centreOf(made().back()).h, before);
}

TEST_F(TrailGeneration, AFailedStepTableIsAnsweredAndLeavesNoBlock) {
  // Counted before the apply, so whatever the apply and the failed update allocate must be gone at
  // the end.
  const size_t blocks = plugin.host.blocks().live().size();
  gTraGpp->step = 3;
  select(source);
  ASSERT_EQ(applyTrail(), kNoErr);
  // Armed only after the apply has succeeded, so the failure falls in the generation.
  plugin.host.blocks().failNextAllocationNamed("tDelta");
  EXPECT_EQ(hostUpdates(), kOutOfMemoryErr);
  EXPECT_EQ(plugin.host.blocks().live().size(), blocks);
}

TEST_F(TrailGeneration, FollowsItsSourceUndoesAndExpands) {
  copies([](TrailPGParams& p) { p.step = 3; });
  // Closes the step that made the object, so that the undo below takes back the move alone.
  document().undo().commit();
  const double first = centreOf(made().back()).h;
  ASSERT_EQ(translateArt(children(editArt(object))[0], 30, 0), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  EXPECT_NEAR(centreOf(made().back()).h, first + 30, kTolerance);
  document().undo().commit();
  ASSERT_TRUE(document().undo().undoLastStep());
  EXPECT_NEAR(centreOf(made().back()).h, first, kTolerance);

  select(object);
  // The argument 1 expands the object, while 0 gives back the source. The four children are the
  // source and its three copies.
  ASSERT_EQ(releaseTrail(1), kNoErr);
  ASSERT_EQ(layerArt().size(), 1u);
  EXPECT_EQ(typeOf(layerArt()[0]), kGroupArt) << "the source and its copies, expanded";
  EXPECT_EQ(children(layerArt()[0]).size(), 4u);
}

TEST_F(TrailGeneration, ReleaseGivesTheSourceBack) {
  copies([](TrailPGParams& p) { p.step = 3; });
  select(object);
  ASSERT_EQ(releaseTrail(0), kNoErr);
  ASSERT_EQ(layerArt().size(), 1u);
  EXPECT_EQ(typeOf(layerArt()[0]), kPathArt);
  EXPECT_EQ(boundsOf(layerArt()[0]).right, 100);
}

// One text object among the selected art is enough to leave the square unwrapped too. The refusal
// still answers kNoErr, so the test looks for plug-in art on the layer instead.
TEST_F(TrailGeneration, OldTextInTheSelectionRefusesTheWholeApply) {
  select(source);
  kxhost::doc::ArtId text = kxhost::doc::kNoArt;
  ASSERT_EQ(document().newArt(kTextArt, kPlaceAboveAll, kxhost::doc::kNoArt, &text), kNoErr);
  select(document().handle(text));
  ASSERT_EQ(applyTrail(), kNoErr);
  for (AIArtHandle a : layerArt()) EXPECT_NE(typeOf(a), kPluginArt);
}

}  // namespace

// Neon's generation on the stand-in document: copy counts, widths and the
// ramp over tracks, the luster, shadow pairs and shifts, path-less sources,
// the builds' stroke alignment and a host failure on the way.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "AIBlendStyle.h"
#include "LiveEffectDocument.h"
#include "core/BuildProfile.h"
#include "core/PaintStyleSuite.h"
#include "livegroups/neon/NeonGenerator.h"
#include "livegroups/neon/NeonLiveObjects.h"
#include "livegroups/neon/NeonPGBlock.h"
#include "livegroups/neon/NeonPGLimits.h"
#include "livegroups/neon/NeonSteps.h"

namespace {

// Runs the Neon effect on a square and checks its tube of ever narrower strokes, the luster under
// it and the shadow pairs. copies() applies a change to the working record, wraps the source, lets
// the host generate and returns the copies from the bottom up, which is the order they are stacked
// in. The tests then compare one property at a time, such as widths, reds, opacities or left
// edges, with a list worked out by hand. Tests that make the host fail spell out the same steps
// themselves, so that the failure can be set between applying and updating.
const AIColor kRed = rgb(1, 0, 0);
// The stroke is red and the fill blue, so the red of a copy's stroke tells how far it has gone
// towards the fill: 1 at the stroke's colour, 0 at the fill's.
const AIColor kBlue = rgb(0, 0, 1);

// Four places, applied to both the expected and the measured values, so that lists of reals can be
// compared exactly.
double rounded(double value) { return std::round(value * 1e4) / 1e4; }

struct StepCountCase {
  int32_t style;
  int32_t tracks;
  double width;
  int32_t count;
};

// GoogleTest finds this by the argument's type and uses it to describe a failing case.
void PrintTo(const StepCountCase& c, std::ostream* os) {
  *os << "style " << c.style << ", " << c.tracks << " tracks, " << c.width << " pt";
}

class NeonStepCounts : public ::testing::TestWithParam<StepCountCase> {};

TEST_P(NeonStepCounts, ComeFromTheStrokeWidthInWholeTracks) {
  EXPECT_EQ(neonStepCount(GetParam().style, GetParam().tracks, GetParam().width), GetParam().count);
}

// A count is the tracks times whole steps per track, plus one. Mid with 2 tracks over 10 points
// has 5 steps a track, 2 * 5 + 1 = 11; High with 7 tracks has 2 a track, 15. A track gets at least
// one step, so 20 tracks over 10 points still give 21. The saturated measure of 32767 gives 32768.
// The custom style, a style outside the table and a width that is not a number give 0.
INSTANTIATE_TEST_SUITE_P(
    StylesTracksWidths, NeonStepCounts,
    ::testing::Values(StepCountCase{kNeonStepsHigh, 1, 2, 6}, StepCountCase{kNeonStepsHigh, 3, 2.9, 16},
                      StepCountCase{kNeonStepsMid, 1, 2, 2}, StepCountCase{kNeonStepsLow, 4, 1, 5},
                      StepCountCase{kNeonStepsMid, 2, 10, 11}, StepCountCase{kNeonStepsLow, 3, 10, 4},
                      StepCountCase{kNeonStepsHigh, 1, 3.5, 9}, StepCountCase{kNeonStepsMid, 1, 12.5, 14},
                      StepCountCase{kNeonStepsMid, 20, 10, 21}, StepCountCase{kNeonStepsHigh, 7, 10, 15},
                      StepCountCase{kNeonStepsCustom, 1, 10, 0}, StepCountCase{7, 1, 10, 0},
                      // The width's 16-bit measure saturates: a wider stroke never gets fewer copies.
                      StepCountCase{kNeonStepsMid, 1, 40000, 32768}, StepCountCase{kNeonStepsHigh, 1, 1e12, 32768},
                      StepCountCase{kNeonStepsMid, 1, NAN, 0}));

using Change = std::function<void(NeonPGParams&)>;

class NeonGeneration : public LiveEffectDocument {
 protected:
  // Starts each test from the effect's default settings and a source with a 4 point red stroke and
  // a blue fill.
  void SetUp() override {
    LiveEffectDocument::SetUp();
    std::snprintf(gNeoGpp->header.fileName, sizeof gNeoGpp->header.fileName, "KALDORIX4_PST_Neon.txt");
    ASSERT_EQ(setupDefaultParms_NeonPG(nullptr, gNeoGpp), kNoErr);
    // The luster is off unless a test turns it on, so the copies counted are the tube's alone.
    gNeoGpp->luster_f = 0;
    source = square(0, 0, 100);
    paint(source, kRed, kBlue, 4);
  }
  // Wraps the source with these changes to the working record and lets the
  // host generate it; the work group's copies from the bottom up.
  std::vector<AIArtHandle> copies(const Change& change) {
    // The record is changed before the effect is applied, as the update generates from what the
    // object holds by then.
    change(*gNeoGpp);
    select(source);
    EXPECT_EQ(applyNeon(), kNoErr);
    EXPECT_EQ(hostUpdates(), kNoErr);
    object = layerArt()[0];
    const auto result = children(resultArt(object));
    EXPECT_EQ(result.size(), 1u);
    // Guards result[0]; a caller then sees an empty list.
    if (result.empty()) return {};
    auto made = children(result[0]);
    // The children come top first, while the tube is built from its widest copy at the bottom.
    std::reverse(made.begin(), made.end());
    return made;
  }
  static std::vector<double> widths(const std::vector<AIArtHandle>& art) {
    std::vector<double> out;
    for (AIArtHandle a : art) out.push_back(rounded(styleOf(a).stroke.width));
    return out;
  }
  static std::vector<double> reds(const std::vector<AIArtHandle>& art) {
    std::vector<double> out;
    for (AIArtHandle a : art) out.push_back(rounded(styleOf(a).stroke.color.c.rgb.red));
    return out;
  }
  static std::vector<double> opacities(const std::vector<AIArtHandle>& art) {
    std::vector<double> out;
    for (AIArtHandle a : art) {
      // Starts at a value no opacity has, so a failed read shows in the list as well.
      AIReal opacity = -1;
      EXPECT_EQ(sAIBlendStyle->GetOpacity(a, &opacity), kNoErr);
      out.push_back(rounded(opacity));
    }
    return out;
  }
  static std::vector<double> lefts(const std::vector<AIArtHandle>& art) {
    std::vector<double> out;
    for (AIArtHandle a : art) out.push_back(rounded(boundsOf(a).left));
    return out;
  }

  // An automatic style over the source stroked width points wide.
  Change automatic(int32_t style, int32_t tracks, AIReal width) {
    // The source is painted at once, when the change is put together, which is before copies()
    // wraps it. The change returned writes just the style and the tracks, and holds them by value
    // since it outlives this call.
    paint(source, kRed, kBlue, width);
    return [=](NeonPGParams& p) {
      p.stepStyle = style;
      p.trackNum = tracks;
    };
  }

  // What copies() selects and wraps; some tests put a group here instead of the square.
  AIArtHandle source = nullptr;
  // Set by copies(), or by the tests that do its steps themselves, for looking at the edit art and
  // the result afterwards.
  AIArtHandle object = nullptr;
};

// Here the count comes from the record and not from the stroke, so these steps hold for any stroke
// width.
Change custom(int32_t steps, int32_t tracks = 1) {
  return [steps, tracks](NeonPGParams& p) {
    p.stepStyle = kNeonStepsCustom;
    p.step = steps;
    p.trackNum = tracks;
  };
}


// The widths fall by two parts in 2 * 6 - 1 = 11, so the innermost copy keeps 1/11 of the stroke,
// 0.1818 of 2 points, and does not vanish.
TEST_F(NeonGeneration, AThinStrokeUnderAutoHighNarrowsInSixSteps) {
  const auto made = copies(automatic(kNeonStepsHigh, 1, 2));
  const std::vector<double> factors = {1, 9.0 / 11, 7.0 / 11, 5.0 / 11, 3.0 / 11, 1.0 / 11};
  std::vector<double> expected;
  for (double f : factors) expected.push_back(rounded(2 * f));
  EXPECT_EQ(widths(made), expected);
  for (AIArtHandle copy : made) {
    const AIPathStyle style = styleOf(copy);
    EXPECT_FALSE(style.fillPaint);
    EXPECT_FALSE(style.evenodd);
    EXPECT_EQ(style.stroke.cap, kAIRoundCap);
  }
  EXPECT_EQ(opacities(made), std::vector<double>(6, 1)) << "the tube keeps its opacity";
}

struct RampCase {
  const char* name;
  int32_t style;
  int32_t steps;  // the custom steps, or the stroke width
  int32_t tracks;
  std::vector<double> positions;  // of the copies from the widest
};

void PrintTo(const RampCase& c, std::ostream* os) { *os << c.name; }

class NeonRamp : public NeonGeneration, public ::testing::WithParamInterface<RampCase> {};

// The tube goes from the stroke's colour to the fill's in the first track, back in the second, and
// so on.
TEST_P(NeonRamp, RunsToTheFillAndBackOncePerTrack) {
  const RampCase& c = GetParam();
  // One number of the case serves twice: as the steps of the custom style, or as the width to
  // paint the source with.
  const auto made = copies(c.style == kNeonStepsCustom ? custom(c.steps, c.tracks)
                                                       : automatic(c.style, c.tracks, AIReal(c.steps)));
  // A straight ramp at full contrast: the stroke's red falls as the position rises.
  std::vector<double> expected;
  // The stroke's red is 1 and the fill's 0, so at position 0.2 the red is 0.8.
  for (double p : c.positions) expected.push_back(rounded(1 - p));
  EXPECT_EQ(reds(made), expected);
}

// Neighbouring tracks share the copy between them: three custom steps over two tracks make 2 * (3
// - 1) + 1 = 5 copies. Three tracks of the low style have one step each, so their four copies jump
// from end to end and stop at the fill.
const RampCase kRamps[] = {
    {"MidTwoTracks", kNeonStepsMid, 10, 2, {0, 0.2, 0.4, 0.6, 0.8, 1, 0.8, 0.6, 0.4, 0.2, 0}},
    {"LowThreeTracks", kNeonStepsLow, 10, 3, {0, 1, 0, 1}},
    {"CustomTwoTracks", kNeonStepsCustom, 3, 2, {0, 0.5, 1, 0.5, 0}},
    {"CustomOneTrack", kNeonStepsCustom, 5, 1, {0, 0.25, 0.5, 0.75, 1}},
};

INSTANTIATE_TEST_SUITE_P(Neon, NeonRamp, ::testing::ValuesIn(kRamps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NeonGeneration, NoContrastKeepsEveryCopyInTheStrokeColour) {
  const auto made = copies([](NeonPGParams& p) {
    custom(4)(p);
    // Without contrast the colours do not move, whatever the brightness beside it says.
    p.contrast = 0;
    p.brightness = AIReal(0.7);
  });
  EXPECT_EQ(reds(made), std::vector<double>(4, 1));
}

TEST_F(NeonGeneration, TheLargestCountAndWidestStrokeOfTheSourceAreUsed) {
  // The source becomes a group of two strokes, 12 and 2 points wide, which on their own would give
  // 13 and 2 copies in the mid style.
  AIArtHandle both = group();
  ASSERT_EQ(sAIArt->ReorderArt(source, kPlaceInsideOnBottom, both), kNoErr);
  paint(square(10, 10, 20, both), kRed, kBlue, 2);
  paint(source, kRed, kBlue, 12);
  // copies() wraps whatever source is, so the group has to take the square's place before the
  // call.
  source = both;
  const auto made = copies([](NeonPGParams& p) {
    p.stepStyle = kNeonStepsMid;
    p.offset = 1;
    p.angle = 0;
  });
  ASSERT_EQ(made.size(), 13u);
  // Each copy is the whole source; the last is shifted the widest stroke in all, 12/13 of it.
  EXPECT_EQ(lefts({made.back()}), std::vector<double>{rounded(12.0 * 12 / 13)});
}

struct LusterCase {
  const char* name;
  int32_t steps;
  double ratio, arc, contrast;
  std::vector<double> widths;  // of the luster copies from the bottom, stroke 4
  std::vector<double> opacities;
};

void PrintTo(const LusterCase& c, std::ostream* os) { *os << c.name; }

class NeonLuster : public NeonGeneration, public ::testing::WithParamInterface<LusterCase> {};

// The luster's copies come first in the list, as they lie at the bottom, and the tube's steps
// follow.
TEST_P(NeonLuster, LiesUnderTheTubeWiderAndFainter) {
  const LusterCase& c = GetParam();
  // The case can be held by reference, as the change runs inside this call.
  const auto made = copies([&](NeonPGParams& p) {
    custom(c.steps)(p);
    p.luster_f = 1;
    p.lusterRatio = AIReal(c.ratio);
    p.lusterBrightness = AIReal(c.arc);
    p.lusterContrast = AIReal(c.contrast);
  });
  const size_t glows = c.widths.size();
  ASSERT_EQ(made.size(), glows + c.steps);
  const std::vector<AIArtHandle> luster(made.begin(), made.begin() + glows);
  EXPECT_EQ(widths(luster), c.widths);
  EXPECT_EQ(opacities(luster), c.opacities);
  EXPECT_EQ(reds(luster), std::vector<double>(glows, 1)) << "the luster keeps the stroke colour";
  EXPECT_EQ(widths({made[glows]}), std::vector<double>{4}) << "the tube starts above the luster";
}

// A ratio of 0.5 under a stroke of 4 gives widths 6.6667 and 5.3333, which lead down to the tube
// in equal steps. A contrast of 1 comes out as an opacity of 0.5 and one of 0.5 as 0.25. Without
// contrast no luster copy is made at all, whatever the ratio.
const LusterCase kLusters[] = {
    {"HalfWidthFullContrast", 2, 0.5, 0, 1, {rounded(4 * 5.0 / 3), rounded(4 * 4.0 / 3)}, {0.5, 0.5}},
    {"NoWidthTwoCopiesOfTheStroke", 3, 0, 0, 0.5, {4, 4}, {0.25, 0.25}},
    {"NoContrastNoLuster", 3, 1, 0.8, 0, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Neon, NeonLuster, ::testing::ValuesIn(kLusters),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShadowCase {
  const char* name;
  double offset;
  double shadowOffset;
  std::vector<double> lefts;  // from the bottom: tinted and untinted copy of each step
};

void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

class NeonShadow : public NeonGeneration, public ::testing::WithParamInterface<ShadowCase> {};

// Contrast 0 holds the ramp still, so the red tells the two copies of a pair apart: 0.75 is the
// stroke's 1 less the shadow's 0.25, and 1 is the untinted copy above it.
TEST_P(NeonShadow, PairsATintedCopyUnderAnUntintedOneAStepFurther) {
  const auto made = copies([](NeonPGParams& p) {
    custom(3)(p);
    p.contrast = 0;
    p.offset = AIReal(GetParam().offset);
    p.angle = 0;
    p.shadow_f = 1;
    p.shadow = AIReal(0.25);
    p.shadowOffset = AIReal(GetParam().shadowOffset);
    p.shadowAngle = 0;
  });
  EXPECT_EQ(lefts(made), GetParam().lefts);
  EXPECT_EQ(reds(made), (std::vector<double>{0.75, 1, 0.75, 1, 0.75, 1}));
}

// An offset of 0.75 on a stroke of 4 is 3 points, one for each of three steps. The tinted copies
// stand at 0, 1, 2 and the untinted at 0, 2, 3, a step further except in the outermost pair. A
// shadow offset of 2 moves the tinted copies alone, by -2 at angle 0.
const ShadowCase kShadows[] = {
    {"InPlace", 0, 0, {0, 0, 0, 0, 0, 0}},
    {"ShiftedAlongTheAngle", 0.75, 0, {0, 0, 1, 2, 2, 3}},
    {"AwayFromTheLight", 0, 2, {-2, 0, -2, 0, -2, 0}},
    {"Both", 0.75, 2, {-2, 0, -1, 2, 0, 3}},
};

INSTANTIATE_TEST_SUITE_P(Neon, NeonShadow, ::testing::ValuesIn(kShadows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NeonGeneration, ReverseWritesTheShadowTintIntoTheFill) {
  const auto made = copies([](NeonPGParams& p) {
    custom(2)(p);
    p.shadow_f = 1;
    p.shadow = AIReal(0.25);
    p.shadowReverse_f = 1;
  });
  // Two steps of a pair each: made[0] and made[1] are the outer pair, made[2] and made[3] the
  // inner, the tinted one first.
  ASSERT_EQ(made.size(), 4u);
  // The innermost step lies at the fill end of the ramp: its colour is the tinted fill.
  const AIPathStyle tinted = styleOf(made[2]);
  // The blue fill has no red of its own: 0.75 is the stroke's red of 1 less the shadow's 0.25.
  EXPECT_EQ(tinted.fill.color.c.rgb.red, AIReal(0.75));
  EXPECT_EQ(tinted.stroke.color.c.rgb.red, AIReal(0.75));
  EXPECT_EQ(styleOf(made[3]).stroke.color.c.rgb.red, 0) << "the untinted copy ends at the plain fill";
  EXPECT_EQ(styleOf(made[0]).stroke.color.c.rgb.red, 1) << "the outermost keeps the stroke colour";
}

TEST_F(NeonGeneration, FillAndStrokeOfDifferentKindsKeepTheStrokeColour) {
  // An RGB stroke with a gray fill: no ramp runs between two kinds of colour.
  paint(source, kRed, gray(0.5), 4);
  const auto made = copies([](NeonPGParams& p) {
    custom(3)(p);
    p.shadow_f = 1;
  });
  // The pairs are still made, three steps of two, but neither the ramp nor the shadow changes
  // their colour.
  ASSERT_EQ(made.size(), 6u);
  for (AIArtHandle copy : made) {
    EXPECT_EQ(styleOf(copy).stroke.color.kind, kThreeColor);
    EXPECT_EQ(styleOf(copy).stroke.color.c.rgb.red, 1);
  }
}

// Swaps the square for a group that holds just placed art, so there is no stroke whose width could
// be measured.
class NeonPathless : public NeonGeneration {
 protected:
  void SetUp() override {
    NeonGeneration::SetUp();
    kxhost::doc::ArtId placed = kxhost::doc::kNoArt;
    source = group();
    ASSERT_EQ(document().newArt(kPlacedArt, kPlaceInsideOnTop, document().resolve(source), &placed), kNoErr);
  }
};

// The automatic count comes from the stroke width. Without a stroke it is 0 and the work group
// stays empty, though it is still made.
TEST_F(NeonPathless, AnAutomaticStyleMakesNothing) { EXPECT_TRUE(copies([](NeonPGParams&) {}).empty()); }

TEST_F(NeonPathless, TheCustomStyleCopiesTheSourceUnchangedAndOnlyTheLusterFades) {
  const auto made = copies([](NeonPGParams& p) {
    custom(3)(p);
    p.offset = 1;
    p.luster_f = 1;
    p.lusterRatio = 0;
    p.lusterContrast = AIReal(0.5);
  });
  // Two luster copies, as with a ratio of 0 on a path, and the three custom steps above them.
  ASSERT_EQ(made.size(), 5u);
  EXPECT_EQ(opacities(made), (std::vector<double>{0.25, 0.25, 1, 1, 1}));
  for (AIArtHandle copy : made) EXPECT_EQ(typeOf(copy), kGroupArt);
  // The placed art's own left edge is not known here, so the copies are compared with the first of
  // them. The full offset of 1 would part them if there were a width to multiply it by.
  EXPECT_EQ(lefts(made), std::vector<double>(5, lefts({made[0]})[0])) << "nothing is shifted without a stroke width";
}

TEST_F(NeonGeneration, TheNewerBuildsCentreTheStrokesTheOlderLeavesThem) {
  ASSERT_EQ(
      withPaintStyleSuite([&](const AIPaintStyleSuite& s) { return s.SetStrokeAlignment(source, kStrokeInside); }),
      kNoErr);
  const auto made = copies(custom(2));
  ASSERT_EQ(made.size(), 2u);
  // The expected alignment depends on the build running the test, told apart by the name in its
  // profile.
  const bool olderHost = std::strcmp(buildProfile().name, "KALDORIX5_CS6") == 0;
  for (AIArtHandle copy : made) {
    int32_t alignment = -1;
    ASSERT_EQ(withPaintStyleSuite([&](const AIPaintStyleSuite& s) { return s.GetStrokeAlignment(copy, &alignment); }),
              kNoErr);
    EXPECT_EQ(alignment, olderHost ? kStrokeInside : kStrokeCentered);
  }
}

TEST_F(NeonGeneration, AHostFailureEndsTheUpdateAndTheSourcesCopyIsGone) {
  // The record is changed by hand, because copies() expects an update that succeeds.
  custom(4)(*gNeoGpp);
  select(source);
  ASSERT_EQ(applyNeon(), kNoErr);
  object = layerArt()[0];
  // The source's duplicate, two copies, then the third fails.
  plugin.host.failures().add("DuplicateArt", kOutOfMemoryErr, 3);
  EXPECT_EQ(hostUpdates(), kOutOfMemoryErr);
  // The duplicate that the copies were made from is disposed of although the update broke off.
  EXPECT_EQ(children(editArt(object)), std::vector<AIArtHandle>{source});
  EXPECT_TRUE(children(resultArt(object)).empty()) << "no half of a new result stays";
}

TEST_F(NeonGeneration, AFailedLusterRestyleIsAnsweredNotPassedOver) {
  custom(3)(*gNeoGpp);
  gNeoGpp->autoStrokeStyle_f = 0;  // the source's style is left as it is: the first write is the luster's
  gNeoGpp->luster_f = 1;
  select(source);
  ASSERT_EQ(applyNeon(), kNoErr);
  object = layerArt()[0];
  // No count is given here, unlike for the duplicates above, so the very first write fails.
  plugin.host.failures().add("SetPathStyle", kOutOfMemoryErr);
  EXPECT_EQ(hostUpdates(), kOutOfMemoryErr);
  EXPECT_TRUE(children(resultArt(object)).empty()) << "the unstyled copy does not stay";
  EXPECT_EQ(children(editArt(object)), std::vector<AIArtHandle>{source});
}

// A thousand steps over a thousand tracks with the shadow: 1,998,002 copies of
// the square's four anchors; a luster as wide as it goes adds millions more.
TEST_F(NeonGeneration, WorkPastTheBoundMakesNothingAndAnswersOutOfMemory) {
  // A thousand steps over a thousand tracks make 1000 * 999 + 1 = 999,001 copies, and the shadow
  // doubles them.
  custom(1000, 1000)(*gNeoGpp);
  gNeoGpp->shadow_f = 1;
  gNeoGpp->luster_f = 1;
  gNeoGpp->lusterRatio = 4;
  select(source);
  ASSERT_EQ(applyNeon(), kNoErr);
  EXPECT_EQ(hostUpdates(), kOutOfMemoryErr);
  object = layerArt()[0];
  // The work is refused as a whole: no part of the copies is kept.
  EXPECT_TRUE(children(resultArt(object)).empty());
  EXPECT_EQ(children(editArt(object)), std::vector<AIArtHandle>{source}) << "the source's copy is gone";
}

TEST_F(NeonGeneration, ReleaseGivesTheSourceBackExpandKeepsTheCopiesAndUndoRemovesTheObject) {
  const auto made = copies(custom(3));
  ASSERT_EQ(made.size(), 3u);
  // Closes the undo step with the object and its copies in it, so that undoing below takes back
  // the release and not the object.
  document().undo().commit();
  select(object);
  ASSERT_EQ(releaseNeon(1), kNoErr);
  auto art = layerArt();
  ASSERT_EQ(art.size(), 1u);
  EXPECT_EQ(typeOf(art[0]), kGroupArt);
  EXPECT_EQ(children(art[0]).size(), 3u);
  ASSERT_TRUE(document().undo().undoLastStep());
  ASSERT_EQ(layerArt(), std::vector<AIArtHandle>{object});
  // The object is selected again, since releasing works on the selection and this one came back by
  // an undo.
  select(object);
  ASSERT_EQ(releaseNeon(0), kNoErr);
  art = layerArt();
  ASSERT_EQ(art.size(), 1u);
  EXPECT_EQ(typeOf(art[0]), kPathArt);
  EXPECT_EQ(styleOf(art[0]).stroke.width, 4) << "the source as it was";
  // Closes the second release in a step of its own before it is undone.
  document().undo().commit();
  ASSERT_TRUE(document().undo().undoLastStep());
  EXPECT_EQ(layerArt(), std::vector<AIArtHandle>{object}) << "undoing the release brings the object back";
}

// Calls the generator without the effect or the host around it, so the ranges are kept by
// generateNeon itself: no tracks count as one, and one step as two.
TEST_F(NeonGeneration, TheGeneratorItselfHoldsTracksAndStepsToTheirRanges) {
  AIArtHandle work = group();
  NeonPGParams record = *gNeoGpp;
  custom(1, 0)(record);
  // The generator gets its work group and source directly, and the other art as null.
  const GeneratorArt art{nullptr, nullptr, nullptr, work, source};
  ASSERT_EQ(generateNeon(art, &record), kNoErr);
  // The children are top first here and not reversed as in copies(), so the fill's end of the
  // ramp, red 0, comes before the stroke's.
  EXPECT_EQ(reds(children(work)), (std::vector<double>{0, 1})) << "one track of two steps";
}

}  // namespace

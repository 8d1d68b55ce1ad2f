// The art and style helpers of the core, on a stand-in document.
#include "AIPaintStyle.h"
#include "DocumentPlugin.h"
#include "core/ArtHelpers.h"
#include "core/PathStyleHelpers.h"

namespace {

// Compares each axis within an absolute 1e-9, so the expected coordinates have to be ones AIReal
// holds exactly or nearly so; the whole numbers and halves used here are.
bool same(const AIRealPoint& a, double h, double v) { return std::abs(a.h - h) < 1e-9 && std::abs(a.v - v) < 1e-9; }

class ArtHelpers : public DocumentPlugin {};

TEST_F(ArtHelpers, CrossHairsAreALockedGroupOfTwoGuides) {
  AIArtHandle group = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group), kNoErr);
  // Guides are hidden first, so the later check can pass only if makeCrossHairs itself turned them
  // on.
  document().view().showGuides = false;
  ASSERT_EQ(makeCrossHairs(group, {100, 50}), kNoErr);
  EXPECT_TRUE(document().view().showGuides);
  AIArtHandle mark = nullptr, first = nullptr, second = nullptr;
  // The marks are not put straight into the group handed in: its first child is a new group, and
  // that child carries the lock.
  ASSERT_EQ(sAIArt->GetArtFirstChild(group, &mark), kNoErr);
  int32_t attr = 0;
  ASSERT_EQ(sAIArt->GetArtUserAttr(mark, kArtLocked, &attr), kNoErr);
  EXPECT_EQ(attr, kArtLocked);
  ASSERT_EQ(sAIArt->GetArtFirstChild(mark, &first), kNoErr);
  ASSERT_EQ(sAIArt->GetArtSibling(first, &second), kNoErr);
  std::vector<AIPathSegment> vertical = segmentsOf(first), horizontal = segmentsOf(second);
  ASSERT_EQ(vertical.size(), 3u);
  // Each arm reaches 8 units from the centre (100, 50): 50 - 8 = 42 and 50 + 8 = 58 down the
  // vertical guide, 92 and 108 across the horizontal one. The vertical guide has to be the first
  // child, as the test tells the two apart by order alone.
  EXPECT_TRUE(same(vertical[0].p, 100, 42) && same(vertical[2].p, 100, 58));
  EXPECT_TRUE(same(horizontal[0].p, 92, 50) && same(horizontal[2].p, 108, 50));
  // The middle anchor has its handle on itself, which keeps the guide straight through the centre.
  EXPECT_TRUE(same(horizontal[1].out, 100, 50));
  ASSERT_EQ(sAIArt->GetArtUserAttr(second, kArtGuide, &attr), kNoErr);
  EXPECT_EQ(attr, kArtGuide);
}

TEST_F(ArtHelpers, CrossHairsWithoutArtGoOnTopOfTheLayer) {
  AIArtHandle below = newPath({corner(0, 0), corner(1, 1)}, false);
  ASSERT_EQ(makeCrossHairs(nullptr, {0, 0}), kNoErr);
  AIArtHandle prior = nullptr;
  // The path existed first, and a prior sibling lies above in the stacking order, so a group found
  // here was placed over it.
  ASSERT_EQ(sAIArt->GetArtPriorSibling(below, &prior), kNoErr);
  int16_t type = 0;
  ASSERT_EQ(sAIArt->GetArtType(prior, &type), kNoErr);
  EXPECT_EQ(type, kGroupArt);
}

struct HitCase {
  const char* name;
  bool closed;
  // Names a curve by the anchor it ends at: 2 is the curve from anchor 1 to anchor 2, and the new
  // anchor then takes index 2. On a closed path 0 is the curve from the last anchor back to the
  // first, so the new anchor goes to the end, at index 4 for a square.
  int16_t segment;
  std::vector<AIRealPoint> anchors;  // after the insertion; empty: unchanged
  int16_t selected;                  // the anchor left selected
};

class HitPoints : public ArtHelpers, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitPoints, InsertAnAnchorOnTheHitCurve) {
  const HitCase& c = GetParam();
  // A square with straight sides: the new anchor is the hit point itself.
  AIArtHandle path = newPath({corner(0, 0), corner(10, 0), corner(10, 10), corner(0, 10)}, c.closed);
  std::vector<AIPathSegment> before = segmentsOf(path);
  // The point (5, 5) lies on no side of the square; the middle of curve 2 would be (10, 5).
  // Finding (5, 5) afterwards shows that a straight curve takes the point from the hit and does
  // not work it out from the 0.5.
  AIToolHitData hit{kSegmentHit, path, c.segment, {5, 5}, 0.5};
  ASSERT_EQ(addHitPoint(&hit), kNoErr);
  std::vector<AIPathSegment> after = segmentsOf(path);
  // A segment that names no curve is not an error: addHitPoint has already returned kNoErr, and
  // the path just keeps its number of anchors.
  if (c.anchors.empty()) {
    EXPECT_EQ(after.size(), before.size());
    return;
  }
  ASSERT_EQ(after.size(), c.anchors.size());
  for (size_t k = 0; k < after.size(); ++k) EXPECT_TRUE(same(after[k].p, c.anchors[k].h, c.anchors[k].v)) << k;
  int16_t selected = 0;
  ASSERT_EQ(sAIPath->GetPathSegmentSelected(path, c.selected, &selected), kNoErr);
  EXPECT_EQ(selected, kSegmentPointSelected);
}

// The two rows without anchors are the limits for four anchors: 0 names no curve while the path is
// open, and 4 is one past the last index, 3.
INSTANTIATE_TEST_SUITE_P(
    Core, HitPoints,
    ::testing::Values(HitCase{"InsideAnOpenPath", false, 2, {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}}, 2},
                      HitCase{"LastCurve", false, 3, {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}}, 3},
                      HitCase{"ClosingCurve", true, 0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}}, 4},
                      HitCase{"FirstAnchorOfAnOpenPath", false, 0, {}, 0},
                      HitCase{"PastTheLastAnchor", false, 4, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArtHelpers, AHitOnACurveSplitsItByDeCasteljau) {
  AIArtHandle path = newPath({{{0, 0}, {0, 0}, {0, 30}, false}, {{30, 0}, {30, 30}, {30, 0}, false}}, false);
  // The hit point is (0, 0), far from the expected anchor, so on a bent curve the position must
  // come from the parameter 0.5.
  AIToolHitData hit{kSegmentHit, path, 1, {0, 0}, 0.5};
  ASSERT_EQ(addHitPoint(&hit), kNoErr);
  std::vector<AIPathSegment> s = segmentsOf(path);
  ASSERT_EQ(s.size(), 3u);
  // The control points are (0,0), (0,30), (30,30), (30,0). Halving once gives (0,15), (15,30),
  // (30,15); halving those gives (7.5,22.5) and (22.5,22.5), the new handles; the last halving
  // gives the anchor (15,22.5). The outer handles shrink to (0,15) and (30,15), which keeps the
  // shape of the curve.
  EXPECT_TRUE(same(s[1].p, 15, 22.5));
  EXPECT_TRUE(same(s[0].out, 0, 15) && same(s[1].in, 7.5, 22.5) && same(s[1].out, 22.5, 22.5));
  EXPECT_TRUE(same(s[2].in, 30, 15));
  EXPECT_FALSE(s[1].corner);
}

TEST_F(ArtHelpers, SelectedPathsAreCountedAndGroupsAloneAreNoSelection) {
  AIArtHandle group = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group), kNoErr);
  ASSERT_EQ(sAIArt->SetArtUserAttr(group, kArtSelected, kArtSelected), kNoErr);
  // A pointer that is neither null nor valid, so the null found after the failed call must have
  // been written by the call.
  ArtObject** list = reinterpret_cast<ArtObject**>(1);
  int count = -1, total = -1;
  EXPECT_EQ(get_selection_paths2(&list, &count, &total, 0), kNoSelectionErr);
  EXPECT_EQ(list, nullptr);

  // This path lies inside the selected group and has 3 anchors; the next one lies outside with 2,
  // hence the total of 5. The group itself is not counted.
  AIArtHandle a = newPath({corner(0, 0), corner(1, 0), corner(1, 1)}, false, group);
  AIArtHandle b = newPath({corner(0, 0), corner(1, 0)}, false);
  ASSERT_EQ(sAIArt->SetArtUserAttr(a, kArtSelected, kArtSelected), kNoErr);
  ASSERT_EQ(sAIArt->SetArtUserAttr(b, kArtSelected, kArtSelected), kNoErr);
  ASSERT_EQ(get_selection_paths2(&list, &count, &total, 0), kNoErr);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(total, 5);
  EXPECT_EQ(list[0], b);
  // The caller owns the list and has to dispose of it before the next call overwrites the only
  // pointer to it.
  ASSERT_EQ(sAIBlockAlloc->DisposeBlock(list), kNoErr);
  ASSERT_EQ(get_selection_paths2(&list, &count, &total, 1), kNoErr);
  // With 1 as the last argument the same selection gives a total of 2 instead of 5.
  EXPECT_EQ(total, 2);
  ASSERT_EQ(sAIBlockAlloc->DisposeBlock(list), kNoErr);
}

// Stores through the four-colour member whatever the kind is. The colour members share one union,
// so gray lands in the first slot and RGB in the first three, and the rest stay 0.
AIColor color(AIColorTag kind, AIReal a = 0, AIReal b = 0, AIReal c = 0, AIReal d = 0) {
  AIColor out{};
  out.kind = kind;
  out.c.f = {a, b, c, d};
  return out;
}

struct StyleCase {
  const char* name;
  // In the rows below 0 leads to gray defaults, 1 to RGB and 2 to CMYK.
  int16_t model;
  bool fillPaint;
  AIColor fill;
  bool strokePaint;
  AIColor stroke;
  AIColor wantFill, wantStroke;
  AIReal wantWidth;
};

class UsableStyles : public ArtHelpers, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(UsableStyles, AreMadeFromWhatThePathHas) {
  const StyleCase& c = GetParam();
  ASSERT_EQ(document().setColorModel(c.model), kNoErr);
  AIArtHandle path = newPath({corner(0, 0), corner(1, 1)}, false);
  AIPathStyle s{};
  ASSERT_EQ(GetPathStyle_qvr(path, &s), kNoErr);
  s.fillPaint = c.fillPaint;
  s.fill.color = c.fill;
  s.strokePaint = c.strokePaint;
  s.stroke.color = c.stroke;
  // Differs from the 10 that a newly made stroke gets, so the width tells a kept stroke from a
  // replaced one.
  s.stroke.width = 2;
  ASSERT_EQ(sAIPathStyle->SetPathStyle(path, &s), kNoErr);
  ASSERT_EQ(makeupPathArtStyle(path, false), kNoErr);
  ASSERT_EQ(GetPathStyle_qvr(path, &s), kNoErr);
  EXPECT_TRUE(s.fillPaint && s.strokePaint);
  EXPECT_EQ(s.fill.color.kind, c.wantFill.kind);
  EXPECT_EQ(s.stroke.color.kind, c.wantStroke.kind);
  // Reads the four reals in a row from cyan onwards, whatever the kind; a gray or RGB result must
  // therefore also have zeros in the slots it does not use.
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ((&s.fill.color.c.f.cyan)[k], (&c.wantFill.c.f.cyan)[k]) << "fill " << k;
    EXPECT_EQ((&s.stroke.color.c.f.cyan)[k], (&c.wantStroke.c.f.cyan)[k]) << "stroke " << k;
  }
  EXPECT_EQ(s.stroke.width, c.wantWidth);
  EXPECT_EQ(s.stroke.cap, kAIButtCap);
}

const AIColor kRed = color(kThreeColor, 1, 0, 0);
const AIColor kCyan = color(kFourColor, 1, 0, 0, 0);

// A paint that is off, or is a gradient, pattern or none, is replaced: the fill by white, the
// stroke by black 10 wide. The colour of a paint that is off is ignored. The gray fill under RGB
// gets a gray stroke, so a new stroke follows the kind of a usable fill before the document's
// model.
INSTANTIATE_TEST_SUITE_P(
    Core, UsableStyles,
    ::testing::Values(StyleCase{"GradientFillNoStrokeRgb", 1, true, color(kGradient), false, kRed,
                                color(kThreeColor, 1, 1, 1), color(kThreeColor, 0, 0, 0), 10},
                      StyleCase{"NothingGray", 0, false, kRed, false, kRed, color(kGrayColor, 0), color(kGrayColor, 1),
                                10},
                      StyleCase{"PatternsCmyk", 2, true, color(kPattern), true, color(kNoneColor), color(kFourColor),
                                color(kFourColor, 0, 0, 0, 1), 10},
                      StyleCase{"StrokeOnlyGivesAFill", 2, false, kRed, true, kCyan, color(kFourColor), kCyan, 2},
                      StyleCase{"FillOnlyGivesAStroke", 1, true, kRed, false, kCyan, kRed, color(kThreeColor), 10},
                      StyleCase{"GrayFillGivesABlackStroke", 1, true, color(kGrayColor, 0.3), false, kRed,
                                color(kGrayColor, 0.3), color(kGrayColor, 1), 10},
                      StyleCase{"BothUsableStayAsTheyAre", 1, true, kRed, true, kCyan, kRed, kCyan, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArtHelpers, ASpotStrokeGivesItsSpotToTheFill) {
  AICustomColor spot{};
  spot.kind = kCustomFourColor;
  spot.c.f = {0, 1, 0, 0};
  AICustomColorHandle handle = nullptr;
  ASSERT_EQ(sAICustomColor->NewCustomColor(&spot, "Magenta", &handle), kNoErr);
  AIArtHandle path = newPath({corner(0, 0), corner(1, 1)}, false);
  AIPathStyle s{};
  ASSERT_EQ(GetPathStyle_qvr(path, &s), kNoErr);
  s.fillPaint = false;
  s.stroke.color.kind = kCustomColor;
  // The tint 0.4 differs from the 1 expected in the fill: the spot is passed on, its tint is not.
  s.stroke.color.c.c = {handle, 0.4f};
  ASSERT_EQ(sAIPathStyle->SetPathStyle(path, &s), kNoErr);
  ASSERT_EQ(makeupPathArtStyle(path, true), kNoErr);
  ASSERT_EQ(GetPathStyle_qvr(path, &s), kNoErr);
  EXPECT_EQ(s.fill.color.kind, kCustomColor);
  EXPECT_EQ(s.fill.color.c.c.color, handle);
  EXPECT_EQ(s.fill.color.c.c.tint, 1);
  // The second argument chooses the line ends: true gives round caps and joins, while false gave
  // butt caps in the test above.
  EXPECT_EQ(s.stroke.cap, kAIRoundCap);
  EXPECT_EQ(s.stroke.join, kAIRoundJoin);
}

TEST_F(ArtHelpers, AnUnchangedStyleIsNotWrittenBack) {
  AIArtHandle path = newPath({corner(0, 0), corner(1, 1)}, false);
  // Closes the changes made by creating the path, so anything pending after the call would come
  // from the call itself.
  document().undo().commit();
  ASSERT_EQ(makeupPathArtStyle(path, false), kNoErr);
  EXPECT_FALSE(document().undo().hasChanges());
}

TEST_F(ArtHelpers, NoStrokeKeepsOrMakesAFill) {
  ASSERT_EQ(document().setColorModel(kDocCMYKColorModel), kNoErr);
  AIArtHandle path = newPath({corner(0, 0), corner(1, 1)}, false);
  AIPathStyle s{};
  ASSERT_EQ(GetPathStyle_qvr(path, &s), kNoErr);
  s.fillPaint = false;
  ASSERT_EQ(sAIPathStyle->SetPathStyle(path, &s), kNoErr);
  ASSERT_EQ(makeupNonStrokePathArtStyle(path), kNoErr);
  ASSERT_EQ(GetPathStyle_qvr(path, &s), kNoErr);
  EXPECT_FALSE(s.strokePaint);
  EXPECT_TRUE(s.fillPaint);
  EXPECT_EQ(s.fill.color.kind, kFourColor);
  AIArtHandle group = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &group), kNoErr);
  // Art that is not a path is passed over without an error.
  EXPECT_EQ(makeupNonStrokePathArtStyle(group), kNoErr);
}

TEST_F(ArtHelpers, StrokeAlignmentGoesThroughThePaintStyleSuiteTakenForTheCall) {
  AIArtHandle path = newPath({corner(0, 0), corner(1, 1)}, false);
  // Counted before the call; the same count afterwards shows that the suite taken for the call was
  // given back.
  size_t held = plugin.host.acquisitions().size();
  ASSERT_EQ(SetStrokeAlignment_qvr(path, kStrokeOutside), kNoErr);
  EXPECT_EQ(document().node(document().resolve(path)).props->strokeAlignment, kStrokeOutside);
  EXPECT_EQ(plugin.host.acquisitions().size(), held);
  plugin.host.refuseSuite(kAIPaintStyleSuite);
  // The call succeeded just before, so failing now shows that the suite is asked for anew on each
  // call.
  EXPECT_EQ(SetStrokeAlignment_qvr(path, kStrokeCentered), kSuiteNotFoundErr);
}

}  // namespace

// Copies laid along a path: counts, the end-fitting stretch, positions and
// sizes over open and closed paths, the spacing floor, the direction and
// stacking styles, the table's cap and the invisible path copy.
#include <algorithm>
#include <cmath>
#include <limits>

#include "support/ExpectNoError.h"
#include "SymbolPathDocument.h"
#include "symbolpath/MetaBrushArrange.h"
#include "symbolpath/MetaBrushState.h"

namespace {

// Arc lengths along a segment are measured within this.
constexpr double kFlatness = 0.1;

// Doubles, so that halving the sum of two bounds adds no rounding of its own to the comparison.
struct Centre {
  double h, v;
};

// Runs the two passes on a path of the test's own. Their settings and symbol tables are globals,
// so a test first calls symbols(), then changes settings, then arranges.
class Arrange : public SymbolPathDocument {
 protected:
  void SetUp() override {
    SymbolPathDocument::SetUp();
    // The tests compare with exact numbers, so everything that could vary the copies is put at a
    // known value before each of them.
    std::fill(std::begin(gMbrGpp->commonYuragi_f), std::end(gMbrGpp->commonYuragi_f), uint8_t(0));
    gMbrGpp->adjustTerminal = 0;
    gFade_Mbr = 1;
    gFadeDecrement_Mbr = 0;
    gFirstAngle_Mbr = 0;
    clearRandomSlots_Mbr();
    // The symbols get a group of their own, so they are not found among the copies when copies_ is
    // walked.
    symbolGroup_ = group();
  }
  // Each new group goes on top of everything made before it. The check is EXPECT because ASSERT
  // cannot be used in a function that returns a value.
  AIArtHandle group() {
    AIArtHandle made = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &made), kNoErr);
    return made;
  }
  // Symbols 10 high of the widths given, centred on the origin.
  void symbols(const std::vector<double>& widths) {
    arts_.clear();
    for (size_t i = 0; i < widths.size(); ++i) {
      const AIReal w = AIReal(widths[i] / 2);
      // A closed rectangle around the origin, so the centre of a copy's bounds is the point it was
      // placed at, whichever way it is turned.
      arts_.push_back(newPath({corner(-w, -5), corner(w, -5), corner(w, 5), corner(-w, 5)}, true, symbolGroup_));
      // These tables run in step with arts_: entry i describes symbol i, and the count set below
      // must match their length.
      gBound_Mbr[i] = {AIReal(widths[i]), 10};
      gOrgPoint_Mbr[i] = {0, 0};
      gDupObjIndex_Mbr[i] = int16_t(i);
    }
    gDupObjCountMax_Mbr = int16_t(widths.size());
  }
  AIErr firstPass(AIArtHandle path) {
    // The pass gets a bare pointer and no size, so the table must have room for the largest count
    // it can return. Assigning also clears the entries of an earlier run.
    table_.assign(kMaxCopiesPerPath_Mbr, {});
    return preArrangeAlongPath(nullptr, path, &count_, table_.data(), &ratio_);
  }
  // Both passes into a new group; the copies' centres in the order placed.
  AIErr arrange(AIArtHandle path) {
    // A failed first pass returns before a group is made, so copies_ still names the one from
    // before.
    if (AIErr err = firstPass(path)) return err;
    copies_ = group();
    // Set again for every run, because several tests arrange in a loop and these would otherwise
    // hold what the last run left in them.
    gUpperPath_Mbr = gPrvPath_Mbr = copies_;
    g->first_f = 1;
    short pattern = 0;
    return arrangeAlongPath(nullptr, arts_.data(), path, count_, table_.data(), &ratio_, &pattern);
  }
  // Lists the children from the top of the stack down, so with stackStyle 0 the copy placed last
  // comes first.
  std::vector<AIArtHandle> copies() const {
    std::vector<AIArtHandle> out;
    AIArtHandle child = nullptr;
    for (expectNoError(sAIArt->GetArtFirstChild(copies_, &child)); child; expectNoError(sAIArt->GetArtSibling(child, &child))) out.push_back(child);
    return out;
  }
  // Strokes are left out, so the widths compare directly with those given to symbols().
  static AIRealRect bounds(AIArtHandle art) {
    AIRealRect r{};
    EXPECT_EQ(sAIArt->GetArtTransformBounds(art, nullptr, kNoStrokeBounds, &r), kNoErr);
    return r;
  }
  // Centres from the first copy placed to the last (each went on top).
  std::vector<Centre> centres() const {
    std::vector<Centre> out;
    for (AIArtHandle c : copies()) {
      const AIRealRect r = bounds(c);
      out.push_back({(r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0});
    }
    // Turns top-down into the order of placing. This holds only while each copy goes on top, that
    // is with stackStyle 0.
    std::reverse(out.begin(), out.end());
    return out;
  }
  // Starts at the origin and runs along the h axis, so a copy's h is also its distance along the
  // path.
  AIArtHandle line(AIReal length) { return newPath({corner(0, 0), corner(length, 0)}, false); }

  AIArtHandle symbolGroup_ = nullptr;
  AIArtHandle copies_ = nullptr;
  std::vector<AIArtHandle> arts_;
  std::vector<_PreArrangeInfo_Mbr_> table_;
  short count_ = 0;
  // How far the first pass stretches the spacing to fit the end; the second pass takes it along
  // with the table. It stays 1 when nothing is fitted.
  double ratio_ = 0;
};

struct LineCase {
  const char* name;
  std::vector<double> widths;
  AIReal length;
  // A fraction despite its name: 1 spaces copies by their whole width, and 0 leaves the floor of
  // one point.
  double spacePercent;
  // 0 fits nothing, 1 stretches both spacing and copies, 2 stretches the spacing alone.
  int16_t adjustTerminal;
  double scale;
  uint8_t constantSpace;
  // Includes the copy at the start: 30 apart on a line of 100 gives 0, 30, 60 and 90, so 4.
  short count;
  // Those 4 copies reach 90, so fitting them to the end multiplies the spacing by 100/90, from 30
  // to 33.333.
  double ratio;
  // Neighbours of unequal width lie half of each apart: widths 10 and 20 give 5 + 10 = 15, and the
  // seventh copy at 90 is the last before 100.
  std::vector<double> at;  // where the copies lie along the line; empty: not looked at
  double copyWidth;        // of the first copy; 0: not looked at
};

class ArrangeOnALine : public Arrange, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ArrangeOnALine, PlacesTheCopiesAtTheSpacingAndFitsTheEnd) {
  const LineCase& c = GetParam();
  symbols(c.widths);
  gMbrGpp->spacePercent = AIReal(c.spacePercent);
  gMbrGpp->adjustTerminal = c.adjustTerminal;
  gMbrGpp->scale = AIReal(c.scale);
  gMbrGpp->constantSpace_f = c.constantSpace;
  // Carries the sign of the scale: width 30 at scale -1 makes -30, which that case expects to end
  // as a spacing of one point. It matters only where constantSpace_f is set.
  gConstSpace_Mbr = c.widths[0] * c.scale;
  ASSERT_EQ(arrange(line(c.length)), kNoErr);
  EXPECT_EQ(count_, c.count);
  EXPECT_NEAR(ratio_, c.ratio, 1e-4);
  const std::vector<Centre> placed = centres();
  if (!c.at.empty()) {
    // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(placed.size(), c.at.size());
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_NEAR(placed[i].h, c.at[i], kFlatness) << "copy " << i;
      EXPECT_NEAR(placed[i].v, 0, kFlatness) << "copy " << i;
    }
  }
  if (c.copyWidth > 0) {
    // The last child is the lowest in the stack, which is the first copy placed.
    const AIRealRect r = bounds(copies().back());
    EXPECT_NEAR(r.right - r.left, c.copyWidth, kFlatness);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SymbolPath, ArrangeOnALine,
    ::testing::Values(
        LineCase{"WidthsTenAndTwentyAlternateFifteenApart",
                 {10, 20},
                 100,
                 1,
                 0,
                 1,
                 0,
                 7,
                 1,
                 {0, 15, 30, 45, 60, 75, 90},
                 10},
        LineCase{"NoFittingStopsBeforeTheEnd", {30}, 100, 1, 0, 1, 0, 4, 1, {0, 30, 60, 90}, 30},
        LineCase{"FittingTheSpacingOnly", {30}, 100, 1, 2, 1, 0, 4, 100.0 / 90, {0, 33.333, 66.667, 100}, 30},
        LineCase{"FittingSpacingAndSize", {30}, 100, 1, 1, 1, 0, 4, 100.0 / 90, {0, 33.333, 66.667, 100}, 33.333},
        LineCase{"SpacingBelowOnePointIsOnePoint", {30}, 9.5f, 0, 0, 1, 0, 10, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
        LineCase{"NegativeScaleWithConstantSpacingIsOnePoint", {30}, 9.5f, 1, 0, -1, 1, 10, 1, {}, 0},
        LineCase{"NegativeScaleSpacesByTheAbsoluteWidth", {30}, 100, 1, 0, -1, 0, 4, 1, {0, 30, 60, 90}, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Such a path has no length to divide, yet it must give one copy rather than none.
TEST_F(Arrange, AOneAnchorPathGetsOneCopyOnItsAnchor) {
  symbols({30});
  ASSERT_EQ(arrange(newPath({corner(50, 40)}, false)), kNoErr);
  EXPECT_EQ(count_, 1);
  ASSERT_EQ(centres().size(), 1u);
  EXPECT_NEAR(centres()[0].h, 50, 1e-3);
  EXPECT_NEAR(centres()[0].v, 40, 1e-3);
}

TEST_F(Arrange, OnAClosedPathTheClosingGapEqualsTheOthers) {
  symbols({30});
  for (int16_t adjust : {1, 2}) {
    gMbrGpp->adjustTerminal = adjust;
    AIArtHandle square = newPath({corner(0, 0), corner(100, 0), corner(100, 100), corner(0, 100)}, true);
    ASSERT_EQ(arrange(square), kNoErr);
    // The perimeter is 400, and 400/30 = 13.3 leaves room for 14 copies. A closed path has as many
    // gaps as copies, so they would need 14 x 30 = 420, and the ratio shrinks the spacing to
    // 400/14, about 28.57.
    EXPECT_EQ(count_, 14);
    EXPECT_NEAR(ratio_, 400.0 / 420, 1e-4);
    const std::vector<Centre> placed = centres();
    ASSERT_EQ(placed.size(), 14u);
    // The last copy lies one stretched spacing up the left side from copy 0.
    EXPECT_NEAR(placed.back().h, 0, kFlatness);
    EXPECT_NEAR(placed.back().v, 400.0 / 14, kFlatness);
  }
}

TEST_F(Arrange, TheTableHoldsAtMost32767Copies) {
  symbols({30});
  // No spacing falls to the floor of one point, so a line of 40000 would ask for 40001 copies.
  // Only the first pass is run, as the count is all that is checked.
  gMbrGpp->spacePercent = 0;
  ASSERT_EQ(firstPass(line(40000)), kNoErr);
  EXPECT_EQ(count_, kMaxCopiesPerPath_Mbr);
}

// A vertical line then a step to the right: copies 30 wide, 10 high.
TEST_F(Arrange, DirectionStylesFollowIgnoreOrKeepTheFirstDirection) {
  // The path is 90 + 80 = 170 long, so six copies lie at 0 to 150. The first is on the vertical
  // part, the last 60 along the horizontal one.
  symbols({30});
  struct Want {
    int16_t dragStyle;
    double firstWidth, lastWidth;
  };
  // A copy turned upright shows its height of 10 as its width. Following the path gives 10 then
  // 30, ignoring it 30 and 30, keeping the first direction 10 and 10.
  for (Want want : {Want{0, 10, 30}, Want{1, 30, 30}, Want{2, 10, 10}}) {
    gMbrGpp->dragStyle = want.dragStyle;
    ASSERT_EQ(arrange(newPath({corner(0, 0), corner(0, 90), corner(80, 90)}, false)), kNoErr);
    const std::vector<AIArtHandle> made = copies();
    ASSERT_EQ(made.size(), 6u);
    const AIRealRect first = bounds(made.back()), last = bounds(made.front());
    EXPECT_NEAR(first.right - first.left, want.firstWidth, 0.02) << "dragStyle " << want.dragStyle;
    EXPECT_NEAR(last.right - last.left, want.lastWidth, 0.02) << "dragStyle " << want.dragStyle;
  }
}

TEST_F(Arrange, StackingPutsEachCopyAboveAllOrBelowThePrevious) {
  symbols({30});
  for (int16_t stack : {0, 1}) {
    gMbrGpp->stackStyle = stack;
    ASSERT_EQ(arrange(line(100)), kNoErr);
    std::vector<double> topDown;
    for (AIArtHandle c : copies()) topDown.push_back(bounds(c).left);
    // Left edges, 15 before the centres at 0, 30, 60 and 90.
    const std::vector<double> placedOrder = {-15, 15, 45, 75};
    std::vector<double> want = placedOrder;
    // With style 0 the last copy placed is on top, so the walk from the top meets them backwards;
    // with style 1 the first stays on top.
    if (stack == 0) std::reverse(want.begin(), want.end());
    ASSERT_EQ(topDown.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(topDown[i], want[i], kFlatness) << "stackStyle " << stack;
  }
}

TEST_F(Arrange, ThePathCopyCanStayInvisible) {
  symbols({30});
  gMbrGpp->transparencyPath_f = 1;
  AIArtHandle path = line(100);
  ASSERT_EQ(arrange(path), kNoErr);
  // Starts at 1, so the 0 expected below must have come from the call.
  AIReal opacity = 1;
  ASSERT_EQ(sAIBlendStyle->GetOpacity(path, &opacity), kNoErr);
  EXPECT_EQ(opacity, 0);
  EXPECT_EQ(copies().size(), 4u);
}

// A second pass that runs off the end of the path (its table holds more than
// fit) still leaves the path copy invisible.
TEST_F(Arrange, AnEarlyStopStillDimsThePathCopy) {
  symbols({30});
  gMbrGpp->transparencyPath_f = 1;
  AIArtHandle path = line(100);
  // The passes are run by hand here, because the table has to be changed between them, which
  // arrange() leaves no room for.
  ASSERT_EQ(firstPass(path), kNoErr);
  ASSERT_EQ(count_, 4);
  // Repeats the last entry three times. The fifth copy would then lie at 90 + 30 = 120, past the
  // end at 100, so the second pass stops with four placed.
  for (short k = count_; k < count_ + 3; ++k) table_[size_t(k)] = table_[size_t(count_ - 1)];
  count_ = short(count_ + 3);
  copies_ = group();
  gUpperPath_Mbr = gPrvPath_Mbr = copies_;
  g->first_f = 1;
  short pattern = 0;
  ASSERT_EQ(arrangeAlongPath(nullptr, arts_.data(), path, count_, table_.data(), &ratio_, &pattern), kNoErr);
  EXPECT_EQ(copies().size(), 4u);
  AIReal opacity = 1;
  ASSERT_EQ(sAIBlendStyle->GetOpacity(path, &opacity), kNoErr);
  EXPECT_EQ(opacity, 0);
}

// A copy whose place the reals cannot hold is left out; the copies after it
// still go into the path's group, and only what was placed is counted.
TEST_F(Arrange, ACopyTheRealsCannotHoldIsLeftOut) {
  symbols({10, 20});
  // Half the largest real can still be stored; only the scale of 4 set below takes the first
  // symbol's place out of range.
  gOrgPoint_Mbr[0] = {AIReal(std::numeric_limits<AIReal>::max() / 2), 0};
  gMbrGpp->scale = 4;
  AIArtHandle path = line(400);
  ASSERT_EQ(arrange(path), kNoErr);
  // The scaled widths 40 and 80 lie 60 apart, giving 7 copies from 0 to 360. The symbols
  // alternate, so the first has four of them and the second three.
  ASSERT_EQ(count_, 7);
  const std::vector<Centre> placed = centres();
  ASSERT_EQ(placed.size(), 3u) << "the copies of the second symbol";
  // Unlike count_, which keeps the 7 planned by the first pass, this total takes in only the
  // copies that were placed.
  EXPECT_EQ(gDupSum_Mbr, 3);
  for (const Centre& c : placed) {
    EXPECT_TRUE(std::isfinite(c.h));
    EXPECT_NEAR(c.v, 0, kFlatness);
  }
  // The group was made on top of everything, so a copy that had strayed out above it would be
  // found here.
  AIArtHandle above = nullptr;
  ASSERT_EQ(sAIArt->GetArtPriorSibling(copies_, &above), kNoErr);
  EXPECT_EQ(above, nullptr) << "nothing placed beside the path's group";
}

}  // namespace

// Tiling's grid on the stand-in document: the layouts row- and column-wise,
// the checkerboard, the shifts, random widths that still abut, the ramps, the
// seed replayed and the rectangle with its clipping mask.
#include <algorithm>
#include <cmath>

#include "AIGroup.h"
#include "LiveEffectDocument.h"
#include "core/LiveObjectData.h"
#include "livegroups/tiling/TilingGenerator.h"
#include "livegroups/tiling/TilingLiveObjects.h"
#include "livegroups/tiling/TilingPGHandlers.h"
#include "livegroups/tiling/TilingPGBlock.h"

namespace {

// In points, the unit of the positions and sizes compared with it.
constexpr double kTolerance = 1e-3;

class TilingGrid : public LiveEffectDocument {
 protected:
  void SetUp() override {
    LiveEffectDocument::SetUp();
    p = kTilingPGDefaults;
    // A fixed seed gives the random tests the same layout on each run, and two calls of generate()
    // in one test the same draws.
    p.seed = 4242;
  }
  // Lays the grid of a 10 pt square at the origin into a new work group.
  AIErr generate() {
    // The square gets a group of its own outside the work group, so the work group's children are
    // only what the generator made. A second call makes another work group and leaves the first
    // grid in place, which lets tests compare two grids.
    AIArtHandle holder = group();
    AIArtHandle piece = square(0, 0, 10, holder);
    workGroup = group();
    return generateTiling({nullptr, nullptr, nullptr, workGroup, piece}, &p);
  }
  // The lines in the order they were made, each with its copies in order.
  std::vector<std::vector<AIArtHandle>> lines() {
    std::vector<std::vector<AIArtHandle>> out;
    for (AIArtHandle line : children(workGroup)) {
      // The work group also holds the rectangle, which is a path and not a line of copies.
      if (typeOf(line) != kGroupArt) continue;
      auto cells = children(line);
      // Children are listed from the top. Where later copies were put above earlier ones, that is
      // the reverse of the order they were made in, so it is turned round; the lines are treated
      // the same way below. With columns both are reversed whatever the paint order.
      if (p.paintOrder == 0 || p.offsetDir != 0) std::reverse(cells.begin(), cells.end());
      out.push_back(cells);
    }
    if (p.paintOrderV == 0 || p.offsetDir != 0) std::reverse(out.begin(), out.end());
    return out;
  }
  // The rectangle lies above the lines, so it is the first child. Its handle belongs to the latest
  // call of generate().
  AIArtHandle rectangle() { return children(workGroup).front(); }
  static double left(AIArtHandle a) { return boundsOf(a).left; }
  static double bottom(AIArtHandle a) { return boundsOf(a).bottom; }
  static double width(AIArtHandle a) { return boundsOf(a).right - boundsOf(a).left; }

  TilingPGParams p{};
  AIArtHandle workGroup = nullptr;
};

TEST_F(TilingGrid, TheDefaultsLayEightRowsOfEightFromTheSourceAndARectangleRoundThem) {
  ASSERT_EQ(generate(), kNoErr);
  const auto rows = lines();
  ASSERT_EQ(rows.size(), 8u);
  for (size_t r = 0; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), 8u);
    for (size_t c = 0; c < rows[r].size(); ++c) {
      EXPECT_NEAR(left(rows[r][c]), 10.0 * c, kTolerance);
      EXPECT_NEAR(bottom(rows[r][c]), 10.0 * r, kTolerance);
    }
  }
  const AIRealRect rect = boundsOf(rectangle());
  EXPECT_NEAR(rect.left, 0, kTolerance);
  EXPECT_NEAR(rect.bottom, 0, kTolerance);
  // Eight copies of 10 pt with no gap reach from 0 to 80 in both directions.
  EXPECT_NEAR(rect.right, 80, kTolerance);
  EXPECT_NEAR(rect.top, 80, kTolerance);
  const AIPathStyle style = styleOf(rectangle());
  EXPECT_FALSE(style.fillPaint || style.strokePaint);
  // Starts as the opposite of what is expected, so the answer has to come from the host.
  ASBoolean clipped = true;
  ASSERT_EQ(sAIGroup->GetGroupClipped(workGroup, &clipped), kNoErr);
  EXPECT_FALSE(clipped);
}

TEST_F(TilingGrid, TheCheckerboardKeepsHalfWhereTheFullGridPutsThem) {
  // Random shifts and angles show whether the copies left out still use up their random numbers.
  // If they did not, the kept copies would drift from their places in the full grid.
  p.hrzPosRnd_f = p.angleRnd_f = 1;
  p.hrzPosRnd = AIReal(0.3);
  p.angleRnd = 1;
  ASSERT_EQ(generate(), kNoErr);
  const auto full = lines();
  p.checker_f = 1;
  ASSERT_EQ(generate(), kNoErr);
  const auto kept = lines();
  size_t count = 0;
  for (size_t r = 0; r < kept.size(); ++r) {
    ASSERT_EQ(kept[r].size(), 4u);
    for (size_t k = 0; k < kept[r].size(); ++k, ++count) {
      // Even rows keep columns 0, 2, 4 and 6, odd rows 1, 3, 5 and 7: the second kept copy of row
      // 1 is 2 * 1 + 1 = column 3 of the full grid.
      const AIArtHandle same = full[r][2 * k + r % 2];
      EXPECT_NEAR(left(kept[r][k]), left(same), kTolerance);
      EXPECT_NEAR(bottom(kept[r][k]), bottom(same), kTolerance);
    }
  }
  EXPECT_EQ(count, 32u);
}

// One kind of shift, and where its first four lines must start along the direction of the shift.
struct ShiftCase {
  const char* name;
  uint8_t staircase;
  int32_t offsetDir;
  std::vector<double> starts;  // of lines 0..3
};

class TilingShifts : public TilingGrid, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(TilingShifts, ShiftEveryOtherLineOrEachFurther) {
  p.offset_f = 1;
  p.offsetAddition_f = GetParam().staircase;
  p.offsetDir = GetParam().offsetDir;
  p.hrzCopy = p.vrtCopy = 4;
  ASSERT_EQ(generate(), kNoErr);
  const auto all = lines();
  ASSERT_EQ(all.size(), 4u);
  for (size_t l = 0; l < all.size(); ++l) {
    // Rows shift sideways and columns up, so the start is read from the left or from the bottom
    // edge.
    const double start = p.offsetDir == 0 ? left(all[l][0]) : bottom(all[l][0]);
    EXPECT_NEAR(start, GetParam().starts[l], kTolerance) << l;
  }
}

const ShiftCase kShiftCases[] = {
    {"Alternate", 0, 0, {0, 5, 0, 5}},
    {"Staircase", 1, 0, {0, 5, 10, 15}},
    {"ColumnsAlternate", 0, 1, {0, 5, 0, 5}},
};

INSTANTIATE_TEST_SUITE_P(Tiling, TilingShifts, ::testing::ValuesIn(kShiftCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TilingGrid, RandomWidthsArePermutedPerRowAndAbutFromOneLeftEdge) {
  p.scaling_f = 1;
  p.hrzMove = AIReal(0.2);
  ASSERT_EQ(generate(), kNoErr);
  const auto rows = lines();
  std::vector<double> first;
  // Rounded to thousandths of a point, so that the sorted widths can be compared for equality
  // despite rounding in the host's coordinates.
  for (AIArtHandle cell : rows[0]) first.push_back(std::round(width(cell) * 1e3));
  std::sort(first.begin(), first.end());
  for (const auto& row : rows) {
    EXPECT_NEAR(left(row[0]), left(rows[0][0]), kTolerance);
    std::vector<double> widths;
    for (size_t c = 0; c < row.size(); ++c) {
      widths.push_back(std::round(width(row[c]) * 1e3));
      if (c > 0) {
        // The gap is 0.2 of the source's 10 pt and stays at 2 whatever widths the two neighbours
        // drew.
        EXPECT_NEAR(left(row[c]) - boundsOf(row[c - 1]).right, 2, kTolerance);
      }
    }
    std::sort(widths.begin(), widths.end());
    // Equal once sorted: the rows share one set of widths, and only its order changes from row to
    // row.
    EXPECT_EQ(widths, first);
  }
}

TEST_F(TilingGrid, OneRowsRectangleTopTakesTheLastRowsSize) {
  p.vrtCopy = 1;
  p.vrtLastSize = 2;
  p.vrtMove = AIReal(0.5);
  ASSERT_EQ(generate(), kNoErr);
  // From the source's centre at 5, the half height of 5 doubled by the last size adds 10 and the
  // gap of 0.5 * 10 adds 5, which makes 20. The plain square would end at 10.
  EXPECT_NEAR(boundsOf(rectangle()).top, 5 + 2 * 5 + 5, kTolerance);
}

TEST_F(TilingGrid, RampsReachingZeroCollapseTheLastCopy) {
  p.hrzCopy = p.vrtCopy = 3;
  p.hrzLastSize_f = p.vrtLastSize_f = 1;
  // The sizes run evenly from 1 to 0 over three copies: 1, 0.5 and 0, so widths of 10, 5 and 0.
  // The last copy is still made, with no width and no height.
  p.hrzLastSize = p.vrtLastSize = 0;
  ASSERT_EQ(generate(), kNoErr);
  const auto rows = lines();
  EXPECT_NEAR(width(rows[0][1]), 5, kTolerance);
  EXPECT_NEAR(width(rows[2][2]), 0, kTolerance);
  EXPECT_NEAR(boundsOf(rows[2][2]).top - bottom(rows[2][2]), 0, kTolerance);
}

TEST_F(TilingGrid, TheSeedReplaysTheSameRandomLayout) {
  // Position, height and width are all random here, so a draw out of step would move or resize a
  // copy.
  p.hrzPosRnd_f = p.vrtSizeRnd_f = p.scaling_f = 1;
  p.hrzPosRnd = p.vrtSizeRnd = AIReal(0.5);
  ASSERT_EQ(generate(), kNoErr);
  const auto once = lines();
  ASSERT_EQ(generate(), kNoErr);
  const auto again = lines();
  for (size_t r = 0; r < once.size(); ++r)
    for (size_t c = 0; c < once[r].size(); ++c) {
      EXPECT_NEAR(left(again[r][c]), left(once[r][c]), kTolerance);
      EXPECT_NEAR(width(again[r][c]), width(once[r][c]), kTolerance);
    }
}

TEST_F(TilingGrid, TheRectangleCanClipTheGrid) {
  p.clippingMask_f = 1;
  ASSERT_EQ(generate(), kNoErr);
  ASBoolean clipped = false;
  ASSERT_EQ(sAIGroup->GetGroupClipped(workGroup, &clipped), kNoErr);
  EXPECT_TRUE(clipped);
  int32_t attributes = 0;
  // The attribute is asked for by its own bit, so the answer is either that bit or 0.
  ASSERT_EQ(sAIArt->GetArtUserAttr(rectangle(), kArtIsClipMask, &attributes), kNoErr);
  EXPECT_EQ(attributes, kArtIsClipMask);
}

TEST_F(TilingGrid, AFailedScaleTableIsAnswered) {
  // The scale table is needed only with scaling on; without this the failure set up below would
  // not be met.
  p.scaling_f = 1;
  // The block is picked by its name, so the other allocations on the way succeed and the error
  // comes from this one.
  plugin.host.blocks().failNextAllocationNamed("scaleTable");
  EXPECT_EQ(generate(), kOutOfMemoryErr);
}

}  // namespace

namespace {

// Tiling through the host's live objects, where the seed is stored with each object and not only
// in the working record.
class TilingObjects : public LiveEffectDocument {
 protected:
  void SetUp() override {
    LiveEffectDocument::SetUp();
    *gTilGpp = kTilingPGDefaults;
    // Four copies are few enough to compare one by one, and their random horizontal places make a
    // change of seed visible.
    gTilGpp->hrzCopy = gTilGpp->vrtCopy = 2;
    gTilGpp->hrzPosRnd_f = 1;
    gTilGpp->hrzPosRnd = AIReal(0.5);
    source = square(0, 0, 10);
    select(source);
  }
  // Goes from the result art to the work group, its first child, then through the lines to their
  // copies, leaving out the rectangle. The order is from the top, which is enough for comparing
  // one object with itself.
  std::vector<double> lefts(AIArtHandle object) {
    std::vector<double> out;
    for (AIArtHandle line : children(children(resultArt(object))[0]))
      if (typeOf(line) == kGroupArt)
        for (AIArtHandle copy : children(line)) out.push_back(boundsOf(copy).left);
    return out;
  }
  AIArtHandle source = nullptr;
};

TEST_F(TilingObjects, SameSequenceGivesEveryObjectTheWorkingSeedOtherwiseEachItsOwn) {
  gTilGpp->reProRandom_f = 1;
  gTilGpp->seed = 99;
  ASSERT_EQ(applyTile(), kNoErr);
  ASSERT_EQ(hostUpdates(), kNoErr);
  AIArtHandle object = layerArt()[0];
  ASSERT_EQ(typeOf(object), kPluginArt);
  TilingPGParams stored{};
  // getPluginArtData() is not told which effect the text belongs to, so the index is set to Tiling
  // before the read into a Tiling record.
  g->pgObjectIndex = kPGTiling;
  ASSERT_EQ(getPluginArtData(object, &stored, 0), kNoErr);
  EXPECT_EQ(stored.seed, 99);
  const auto first = lefts(object);
  ASSERT_EQ(first.size(), 4u);
  // Regenerated again (its source edited), the object replays its seed.
  ASSERT_EQ(updateTile(object), kNoErr);
  // The places are compared exactly, with no tolerance: the same seed must give the same draws in
  // the same order.
  EXPECT_EQ(lefts(object), first);

  gTilGpp->reProRandom_f = 0;
  select(object);
  // With Same Sequence off the update stores a new seed in the object by the time it returns, with
  // no hostUpdates() needed.
  ASSERT_EQ(liveUpdateTile(), kNoErr);
  ASSERT_EQ(getPluginArtData(object, &stored, 0), kNoErr);
  EXPECT_NE(stored.seed, 99);
  // The new seed goes to the object only. The working record keeps 99, so turning Same Sequence on
  // again would use it as before.
  EXPECT_EQ(gTilGpp->seed, 99);
}

}  // namespace

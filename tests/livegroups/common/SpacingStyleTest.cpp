// Switching a spacing style converts the spacings through the selection's
// bounds: plain bounds for Tiling, the geometric bounds for Frame and
// Generation, a side of no length taking the other's; a selection that gives
// nothing to measure changes neither the style nor the values.
#include "LiveEffectDocument.h"
#include "livegroups/common/SpacingStyle.h"

namespace {

constexpr SpacingRanges kRanges = {{-10, 10}, {-1000, 1000}};

class SpacingSwitch : public LiveEffectDocument {
 protected:
  // Switches from the stored style to style with values, through the
  // selection's extents as the effect takes them.
  AIErr convert(short style, AIRealPoint& values, const SpacingExtents& extents = spacingExtents_Til) {
    stored = {-1, -1};
    return switchMoveStyle(style, recordStyle, &values, &changed, extents, kRanges,
                           [this](const AIRealPoint& v) { stored = v; });
  }
  // Stroked with no width: its plain and geometric bounds agree.
  AIArtHandle rectangle(AIReal w, AIReal h) {
    AIArtHandle path = newPath({corner(0, 0), corner(w, 0), corner(w, h), corner(0, h)}, true);
    paint(path, gray(1), gray(0), 0);
    return path;
  }
  int32_t recordStyle = kSpacingRelative;
  unsigned char changed = 9;
  AIRealPoint stored{};
};

TEST_F(SpacingSwitch, ToAbsoluteMultipliesByTheSelectionsWidthAndHeightAndBack) {
  select(rectangle(100, 50));
  AIRealPoint values = {AIReal(0.1), AIReal(0.2)};
  ASSERT_EQ(convert(kSpacingAbsolute, values), kNoErr);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(recordStyle, kSpacingAbsolute);
  EXPECT_NEAR(stored.h, 10, 1e-4);
  EXPECT_NEAR(stored.v, 10, 1e-4);
  ASSERT_EQ(convert(kSpacingRelative, values), kNoErr);
  EXPECT_NEAR(stored.h, 0.1, 1e-6);
  EXPECT_NEAR(stored.v, 0.2, 1e-6);
}

TEST_F(SpacingSwitch, TheSameStyleChangesNothing) {
  select(rectangle(100, 50));
  AIRealPoint values = {1, 1};
  ASSERT_EQ(convert(kSpacingRelative, values), kNoErr);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(stored.h, -1);
}

TEST_F(SpacingSwitch, AConvertedValueIsHeldToTheNewStylesRange) {
  select(rectangle(500, 500));
  AIRealPoint values = {10, -10};
  ASSERT_EQ(convert(kSpacingAbsolute, values), kNoErr);
  EXPECT_EQ(stored.h, 1000);
  EXPECT_EQ(stored.v, -1000);
}

TEST_F(SpacingSwitch, TilingMeasuresTheStrokeFrameAndGenerationDoNot) {
  AIArtHandle path = rectangle(100, 50);
  paint(path, gray(1), gray(0), 10);
  select(path);
  AIRealRect plain{}, geometric{};
  ASSERT_EQ(getSelectedBounds_Til(&plain), kNoErr);
  ASSERT_EQ(getSelectedBounds_Fra(&geometric), kNoErr);
  EXPECT_NEAR(plain.right - plain.left, 110, 1e-4);
  EXPECT_NEAR(geometric.right - geometric.left, 100, 1e-4);
}

struct NothingCase {
  const char* name;
  void (*lay)(SpacingSwitch&);
};

class SpacingWithoutBounds : public SpacingSwitch, public ::testing::WithParamInterface<NothingCase> {
 public:
  using SpacingSwitch::liveObjectOf;
  using SpacingSwitch::rectangle;
  using SpacingSwitch::select;
};

TEST_P(SpacingWithoutBounds, KeepsTheStyleAndTheValues) {
  GetParam().lay(*this);
  for (const SpacingExtents& extents : {SpacingExtents(spacingExtents_Til), spacingExtents_Fra(0),
                                        spacingExtents_Fra(1), SpacingExtents(spacingExtents_Gen)}) {
    AIRealPoint values = {AIReal(0.5), AIReal(0.25)};
    EXPECT_EQ(convert(kSpacingAbsolute, values, extents), kNoSpacingBounds);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(recordStyle, kSpacingRelative);
    EXPECT_EQ(values.h, AIReal(0.5));
    EXPECT_EQ(values.v, AIReal(0.25));
    EXPECT_EQ(stored.h, -1);
  }
}

const NothingCase kNothingCases[] = {
    {"EmptySelection", [](SpacingSwitch&) {}},
    {"NoWidthNorHeight", [](SpacingSwitch& t) { static_cast<SpacingWithoutBounds&>(t).select(
                                                    static_cast<SpacingWithoutBounds&>(t).rectangle(0, 0)); }},
    {"LiveObjectsOnly", [](SpacingSwitch& t) {
       auto& s = static_cast<SpacingWithoutBounds&>(t);
       s.select(s.liveObjectOf(kPGBorder));
     }},
};

INSTANTIATE_TEST_SUITE_P(Spacing, SpacingWithoutBounds, ::testing::ValuesIn(kNothingCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LineCase {
  const char* name;
  AIReal width;
  AIReal height;
  int effect;  // 0 Tiling, 1 Frame counterclockwise, 2 Frame clockwise, 3 Generation
  AIRealPoint converted;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SpacingOfALine : public SpacingSwitch, public ::testing::WithParamInterface<LineCase> {};

// A line (a rectangle of no height or no width) has one extent: both
// spacings convert by it, whichever side the effect measures.
TEST_P(SpacingOfALine, ConvertsByTheSideThatHasALength) {
  const LineCase& c = GetParam();
  select(rectangle(c.width, c.height));
  const SpacingExtents extents[] = {spacingExtents_Til, spacingExtents_Fra(1), spacingExtents_Fra(0),
                                    spacingExtents_Gen};
  AIRealPoint values = {AIReal(0.5), AIReal(0.25)};
  ASSERT_EQ(convert(kSpacingAbsolute, values, extents[c.effect]), kNoErr);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(recordStyle, kSpacingAbsolute);
  EXPECT_NEAR(stored.h, c.converted.h, 1e-4);
  EXPECT_NEAR(stored.v, c.converted.v, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Spacing, SpacingOfALine,
    ::testing::Values(LineCase{"TilingAcross", 200, 0, 0, {100, 50}}, LineCase{"TilingUpright", 0, 200, 0, {100, 50}},
                      LineCase{"FrameByHeightOfALineAcross", 200, 0, 2, {100, 50}},
                      LineCase{"FrameByWidthOfAnUprightLine", 0, 200, 1, {100, 50}},
                      LineCase{"GenerationOfAnUprightLine", 0, 200, 3, {100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

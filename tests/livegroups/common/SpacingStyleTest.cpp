// Switching a spacing style converts the spacings through the selection's
// bounds: plain bounds for Tiling, the geometric bounds for Frame and
// Generation; a selection that gives nothing to measure switches the style
// and leaves the values.
#include "LiveEffectDocument.h"
#include "livegroups/common/SpacingStyle.h"

namespace {

constexpr SpacingRanges kRanges = {{-10, 10}, {-1000, 1000}};

class SpacingSwitch : public LiveEffectDocument {
 protected:
  // Switches from the stored style to style with values, through the
  // selection's extents as bounds gives them.
  AIErr convert(short style, AIRealPoint& values, AIErr (*bounds)(AIRealRect*) = getSelectedBounds_Gen) {
    stored = {-1, -1};
    return switchMoveStyle(
        style, recordStyle, &values, &changed,
        [bounds](AIRealPoint& extents) {
          AIRealRect r{};
          if (AIErr err = bounds(&r)) return err;
          extents = {r.right - r.left, r.top - r.bottom};
          return AIErr(kNoErr);
        },
        kRanges, [this](const AIRealPoint& v) { stored = v; });
  }
  AIArtHandle rectangle(AIReal w, AIReal h) {
    return newPath({corner(0, 0), corner(w, 0), corner(w, h), corner(0, h)}, true);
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

TEST_P(SpacingWithoutBounds, SwitchesTheStyleAndLeavesTheValues) {
  GetParam().lay(*this);
  AIRealPoint values = {AIReal(0.5), AIReal(0.5)};
  EXPECT_EQ(convert(kSpacingAbsolute, values), kNoSpacingBounds);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(recordStyle, kSpacingAbsolute);
  EXPECT_EQ(values.h, AIReal(0.5));
  EXPECT_EQ(stored.h, -1);
}

const NothingCase kNothingCases[] = {
    {"EmptySelection", [](SpacingSwitch&) {}},
    {"ZeroHeight", [](SpacingSwitch& t) { static_cast<SpacingWithoutBounds&>(t).select(
                                              static_cast<SpacingWithoutBounds&>(t).rectangle(100, 0)); }},
    {"LiveObjectsOnly", [](SpacingSwitch& t) {
       auto& s = static_cast<SpacingWithoutBounds&>(t);
       s.select(s.liveObjectOf(kPGBorder));
     }},
};

INSTANTIATE_TEST_SUITE_P(Spacing, SpacingWithoutBounds, ::testing::ValuesIn(kNothingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

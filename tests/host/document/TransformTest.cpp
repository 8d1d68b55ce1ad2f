// Transforming art: the option bits, and the host's matrix arithmetic.
#include <cmath>

#include "DocumentFixture.h"

namespace {

// The option bits passed, then for each property whether the transform is expected to change it.
struct TransformCase {
  const char* name;
  int32_t flags;
  bool anchors, fillGradient, strokeGradient, fillPattern, strokePattern, lines;
};

class TransformOptions : public DocumentTest, public ::testing::WithParamInterface<TransformCase> {};

// A colour is of one kind at a time, so gradients and patterns need a path each. Every paint
// starts with an identity matrix, which makes a changed entry proof that the transform reached it.
TEST_P(TransformOptions, TouchWhatTheBitsSay) {
  const TransformCase& c = GetParam();
  AIGradientHandle gradient = nullptr;
  ASSERT_EQ(kxhost::kGradientSuite.NewGradient(&gradient), kNoErr);
  AIArtHandle filled = newRect(0, 0, 10, 10);
  AIArtHandle patterned = newRect(0, 0, 10, 10);
  AIPathStyle s{};
  ASSERT_EQ(style.GetPathStyle(filled, &s), kNoErr);
  s.fill.color.kind = s.stroke.color.kind = kGradient;
  s.fill.color.c.b = s.stroke.color.c.b = {gradient, {1, 0, 0, 1, 0, 0}};
  s.stroke.width = 2;
  ASSERT_EQ(style.SetPathStyle(filled, &s), kNoErr);
  // The style is reused, so the second path also has the stroke width of 2; only the paints
  // differ.
  s.fill.color.kind = s.stroke.color.kind = kPattern;
  s.fill.color.c.p = s.stroke.color.c.p = {nullptr, {1, 0, 0, 1, 0, 0}};
  ASSERT_EQ(style.SetPathStyle(patterned, &s), kNoErr);

  // The point at 10 goes to 2 * 10 + 5 = 25, a gradient's `tx` from 0 to 5 and a pattern's `a`
  // from 1 to 2. The separate line scale of 3 takes the stroke width from 2 to 6.
  const AIRealMatrix move{2, 0, 0, 2, 5, 0};
  ASSERT_EQ(transform.TransformArt(filled, &move, 3, c.flags), kNoErr);
  ASSERT_EQ(transform.TransformArt(patterned, &move, 3, c.flags), kNoErr);
  AIPathStyle f{}, p{};
  ASSERT_EQ(style.GetPathStyle(filled, &f), kNoErr);
  ASSERT_EQ(style.GetPathStyle(patterned, &p), kNoErr);
  // Each check compares a yes or no with the case's flag, so it fails both when a property is
  // missed and when one is changed that should have been left alone.
  EXPECT_EQ(segmentsOf(filled)[1].p.h == 25, c.anchors);
  EXPECT_EQ(f.fill.color.c.b.matrix.tx == 5, c.fillGradient);
  EXPECT_EQ(f.stroke.color.c.b.matrix.tx == 5, c.strokeGradient);
  EXPECT_EQ(p.fill.color.c.p.transform.a == 2, c.fillPattern);
  EXPECT_EQ(p.stroke.color.c.p.transform.a == 2, c.strokePattern);
  EXPECT_EQ(f.stroke.width == 6, c.lines);
}

// The line scale is passed in every case, but widths change only in the one that includes
// `kScaleLines`.
INSTANTIATE_TEST_SUITE_P(
    Document, TransformOptions,
    ::testing::Values(TransformCase{"Objects", kTransformObjects, true, false, false, false, false, false},
                      TransformCase{"GradientsOnly", 0x402, false, true, true, false, false, false},
                      TransformCase{"PatternsOnly", 0x0C, false, false, false, true, true, false},
                      TransformCase{"ObjectsAndPaints", 0x40F, true, true, true, true, true, false},
                      TransformCase{"ScaleLines", kTransformObjects | kScaleLines, true, false, false, false, false,
                                    true},
                      TransformCase{"Nothing", 0, false, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Path points are moved themselves, while placed art has no points here to move and records the
// shift in its own matrix.
TEST_F(DocumentTest, GroupsPassTheTransformToTheirContentsAndOpaqueArtKeepsAMatrix) {
  AIArtHandle group = newGroup();
  AIArtHandle inside = newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
  kxhost::doc::ArtId placed;
  ASSERT_EQ(document.newArt(kPlacedArt, kPlaceInsideOnTop, document.resolve(group), &placed), kNoErr);
  const AIRealMatrix shift{1, 0, 0, 1, 10, 20};
  ASSERT_EQ(transform.TransformArt(group, &shift, 1, kTransformObjects), kNoErr);
  EXPECT_EQ(segmentsOf(inside)[0].p.h, 10);
  EXPECT_EQ(segmentsOf(inside)[0].p.v, 20);
  EXPECT_EQ(document.node(placed).props->matrix.tx, 10);
  EXPECT_EQ(document.node(placed).props->matrix.ty, 20);
}

TEST_F(DocumentTest, ConcatenationAppliesTheNewStepAfterTheMatrix) {
  // About M = (10, 0): to the origin, a quarter turn, back.
  AIRealMatrix m{};
  // Step by step, the point (20, 0) goes to (10, 0), turns to (0, 10), is scaled to (0, 20) and
  // moves back to (10, 20). Putting the new step before the matrix instead would turn and scale
  // about another point.
  math.AIRealMatrixSetTranslate(&m, -10, 0);
  math.AIRealMatrixConcatRotate(&m, AIReal(M_PI / 2));
  math.AIRealMatrixConcatScale(&m, 2, 2);
  math.AIRealMatrixConcatTranslate(&m, 10, 0);
  AIRealPoint p{20, 0}, out{};
  math.AIRealMatrixXformPoint(&m, &p, &out);
  EXPECT_NEAR(out.h, 10, 1e-6);  // turned counterclockwise to (10, 10), then scaled about M
  EXPECT_NEAR(out.v, 20, 1e-6);
  // Inverting happens in place, so a copy is used; sending the result back through it must return
  // the starting point.
  AIRealMatrix inverse = m;
  ASSERT_EQ(math.AIRealMatrixInvert(&inverse), kNoErr);
  AIRealPoint back{};
  math.AIRealMatrixXformPoint(&inverse, &out, &back);
  EXPECT_NEAR(back.h, 20, 1e-6);
  EXPECT_NEAR(back.v, 0, 1e-6);
  // All four scale entries are zero, so every point lands on (1, 1) and no inverse exists.
  AIRealMatrix singular{0, 0, 0, 0, 1, 1};
  EXPECT_EQ(math.AIRealMatrixInvert(&singular), kBadParameterErr);
}

struct Division {
  AIReal a, b;
  double expected;
};

class RealDivision : public DocumentTest, public ::testing::WithParamInterface<Division> {};

// Division by zero gives a finite number, not an infinity or a NaN. Zero divided by zero counts as
// positive. The comparison is exact.
TEST_P(RealDivision, ByZeroGivesTheHugeValueWithTheDividendsSign) {
  EXPECT_EQ(double(math.AIRealDiv(GetParam().a, GetParam().b)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Document, RealDivision,
                         ::testing::Values(Division{6, 3, 2}, Division{5, 0, 1.7976931348623158e307},
                                           Division{-5, 0, -1.7976931348623158e307},
                                           Division{0, 0, 1.7976931348623158e307}));

TEST_F(DocumentTest, AnglesAndLengthsOfVectors) {
  AIRealPoint a{1, 1}, b{1, 3}, out{};
  // From `a` to `b` is straight up by 2, hence a quarter turn measured in radians from the
  // horizontal axis.
  EXPECT_NEAR(math.AIRealPointLength(&a, &b), 2, 1e-9);
  EXPECT_NEAR(math.AIRealPointAngle(&a, &b), M_PI / 2, 1e-9);
  math.AIRealPointLengthAngle(2, AIReal(M_PI), &out);
  EXPECT_NEAR(out.h, -2, 1e-9);
  EXPECT_NEAR(out.v, 0, 1e-9);
  // The values are left, top, right and bottom, with the top above the bottom. A point exactly on
  // the right edge counts as inside; one just 0.001 beyond does not.
  AIRealRect r{0, 10, 10, 0};
  AIRealPoint edge{10, 5}, outside{10.001f, 5};
  EXPECT_TRUE(math.AIRealPointInAIRealRect(&edge, &r));
  EXPECT_FALSE(math.AIRealPointInAIRealRect(&outside, &r));
}

}  // namespace

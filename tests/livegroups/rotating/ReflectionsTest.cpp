// Reflections: the source's copy on top, its mirror images below it, about the
// mirror point of the bounds' left and bottom edges less the offsets.
#include <algorithm>

#include "RotatingDocument.h"
#include "core/Angles.h"
#include "livegroups/reflections/ReflectionsLiveObjects.h"
#include "livegroups/reflections/ReflectionsPGLimits.h"

namespace {

// One mirror setup and where its images must lie. The total counts only for the radial style,
// which makes two images for each; the other styles carry 3 and still make two or four.
struct MirrorCase {
  const char* name;
  int32_t style;
  double hrz, vrt;
  int32_t total;
  std::vector<std::pair<double, double>> lowerLefts;  // of the images from the top, the copy first
};

class Mirrors : public RotatingDocument, public ::testing::WithParamInterface<MirrorCase> {};

// The mirror point is the left and bottom edge less the offsets. With a horizontal offset of 5 the
// line stands at x = -5, so the square from 0 to 10 lands on -20 to -10.
TEST_P(Mirrors, LieAcrossTheLinesThroughTheMirrorPoint) {
  const MirrorCase& c = GetParam();
  ReflectionsPGParams& p = *gRefGpp;
  p.axisStyle = c.style;
  p.hrzOffset = AIReal(c.hrz);
  p.vrtOffset = AIReal(c.vrt);
  p.axisNum = c.total;
  const auto images = made(applied(square(0, 0, 10), applyReflections));
  // The sizes must agree before the loop, which indexes the expected list by the image's number.
  ASSERT_EQ(images.size(), c.lowerLefts.size());
  for (size_t k = 0; k < images.size(); ++k) {
    SCOPED_TRACE(k);
    const AIRealRect b = boundsOf(images[k]);
    expectNear({b.left, b.bottom}, c.lowerLefts[k].first, c.lowerLefts[k].second);
    EXPECT_NEAR(b.right - b.left, 10, 0.01);
  }
}

// Radial images come in pairs, a turned copy and then its mirror image. RadialTwo turns by 0 and
// 180 degrees about (0, 0), giving (0, 0) and (-10, -10), each followed by its reflection across
// the vertical line. RadialFourOffsets does the same in quarter turns, so neighbouring images
// share places.
INSTANTIATE_TEST_SUITE_P(
    Reflections, Mirrors,
    ::testing::Values(MirrorCase{"Vertical", kReflectVertical, 0, 0, 3, {{0, 0}, {-10, 0}}},
                      MirrorCase{"VerticalOffset", kReflectVertical, 5, 0, 3, {{0, 0}, {-20, 0}}},
                      MirrorCase{"Horizontal", kReflectHorizontal, 0, -2, 3, {{0, 0}, {0, -6}}},
                      MirrorCase{"Both", kReflectBoth, 0, 0, 3, {{0, 0}, {-10, 0}, {0, -10}, {-10, -10}}},
                      MirrorCase{"RadialOne", kReflectRadial, 0, 0, 1, {{0, 0}, {-10, 0}}},
                      MirrorCase{"RadialTwo", kReflectRadial, 0, 0, 2, {{0, 0}, {-10, 0}, {-10, -10}, {0, -10}}},
                      // About (10, 10): the half turn goes through the near-pi steps.
                      MirrorCase{"RadialFourOffsets",
                                 kReflectRadial,
                                 -10,
                                 -10,
                                 4,
                                 {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 10}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RotatingDocument, RadialThreeMakesSixImagesAtAThirdOfATurn) {
  gRefGpp->axisStyle = kReflectRadial;
  gRefGpp->axisNum = 3;
  const auto images = made(applied(square(0, 0, 10), applyReflections));
  ASSERT_EQ(images.size(), 6u);
  // The source's centre (5, 5) turned by 120 and 240 degrees about (0, 0).
  const double a = 2 * kPi / 3;
  // Even indices are the turned copies, odd ones their mirror images, so 2 and 4 are the turns by
  // 120 and 240 degrees. Their centres come to about (-6.83, 1.83) and (1.83, -6.83).
  expectNear(centreOf(images[2]), 5 * std::cos(a) - 5 * std::sin(a), 5 * std::sin(a) + 5 * std::cos(a));
  expectNear(centreOf(images[4]), 5 * std::cos(2 * a) - 5 * std::sin(2 * a), 5 * std::sin(2 * a) + 5 * std::cos(2 * a));
}

}  // namespace

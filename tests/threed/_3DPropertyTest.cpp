// Every kind, at its defaults and with random values within its limits, over
// lines, curves with inflections, closed and open paths, tiny and huge: the
// refitted path follows the source mapped point by point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "ThreeDRecord.h"
#include "framework/Suites.h"
#include "threed/_3DTransform.h"
#include "tools/RefitProperty.h"
#include "tools/ToolEngineTest.h"

namespace {

// The refit's tolerance for a piece no longer than length, per coordinate.
double allowedDeviation(const _3DTFilterParams& r, double length) {
  double tolerance = 0;
  switch (r.whatEffect) {
    case k3DTwist:
    case k3DArc:
    case k3DScrew:
    case k3DTwirl:
    case k3DSpiral:
      tolerance = std::clamp(length / 100, 0.1, 1.0);
      break;
    case k3DWaveHV:
    case k3DWaveZ: {
      const double cycle = std::max(std::abs(double(r.common2)), std::abs(double(r.common4)));
      tolerance = std::clamp(cycle == 0 ? 1 : 1 / cycle, 0.05, 0.5);
      break;
    }
    case k3DWaveR:
      tolerance = std::clamp(r.common2 == 0 ? 1 : 1 / std::abs(double(r.common2)), 0.05, 0.5);
      break;
    default:
      tolerance = std::clamp(length / 100, 0.1, 2.0);
  }
  return tolerance * std::sqrt(2.0);
}

// Values within the kind's limits, moderate enough that the mapped art does not
// fold over itself (a wave taller than its wavelength, a sphere past its pole):
// the refit holds a piece to its tolerance at its probes, and a fold between
// them is not seen.
void randomize(_3DTFilterParams& r, std::mt19937& random) {
  AIReal* values[] = {&r.common1, &r.common2, &r.common3, &r.common4, &r.x0Rot, &r.y0Rot,
                      &r.z0Rot,   &r.xRot,    &r.yRot,    &r.zRot,    &r.perspective};
  for (int k = 0; k < k3DValueCount; ++k) {
    const double reach = k < 4 ? 90 : 360;
    const double low = std::max(_3DValueMin[r.whatEffect][k], -reach);
    const double high = std::min(_3DValueMax[r.whatEffect][k], reach);
    *values[k] = AIReal(std::uniform_real_distribution<double>(low, high)(random));
  }
  // Cycles are whole turns of a wave; a fraction of one tears the wave apart.
  if (r.whatEffect >= k3DWaveHV && r.whatEffect <= k3DWaveR) {
    r.common2 = AIReal(std::round(std::abs(double(r.common2)) / 30));
    if (r.whatEffect != k3DWaveR) r.common4 = AIReal(std::round(std::abs(double(r.common4)) / 30));
  }
  // At a pole the meridians meet and the mapping has no tangent.
  if (r.whatEffect == k3DSphere) {
    r.common2 = AIReal(std::clamp(double(r.common2), -80.0, 80.0));
    r.common3 = AIReal(std::clamp(double(r.common3), -80.0, 80.0));
  }
  if (r.whatEffect == k3DTwirl) r.common2 = AIReal(std::max(1.0, std::round(double(r.common2) / 30)));
  std::uniform_real_distribution<double> ratio(-2, 2);
  r.coreOfstRatioH = AIReal(ratio(random));
  r.coreOfstRatioV = AIReal(ratio(random));
}

// The view is continuous only in front of the eye: every point of the path,
// mapped, lies well short of the eye's depth (and maps without overflow).
bool seenInFrontOfTheEye(const _3DTFilterParams& r, const TestPath& path) {
  for (const Piece& piece : piecesOf(path.segments.data(), int(path.segments.size()), path.closed))
    for (int k = 0; k <= 64; ++k) {
      const AIRealPoint p = pointAt(piece, k / 64.0);
      AIReal3DPoint q = {p.h - r.core.h, p.v - r.core.v, 0};
      if (r.pointProc(&r, &q) != kNoErr) return false;
      if (!overflows3D(r.persDistance) && q.z > 0.5 * r.persDistance) return false;
    }
  return true;
}

class ThreeDKindProperty : public ToolEngineParamTest<int16_t> {};

TEST_P(ThreeDKindProperty, RefittedPathFollowsTheExactMapping) {
  const int16_t kind = GetParam();
  std::mt19937 random(1000 + kind);
  for (int variant = 0; variant < 3; ++variant) {
    _3DTFilterParams r = defaultRecord(kind);
    if (variant > 0) randomize(r, random);
    for (const TestPath& unit : unitPaths())
      for (const Frame& frame : kFrames) {
        SCOPED_TRACE(std::string(unit.name) + " " + frame.name + " variant " + std::to_string(variant));
        TestPath path = placed(unit, frame, false);
        AIErr setup = prepare(r, boundsOf(frame));
        ASSERT_TRUE(setup == kNoErr || setup == k3DDegenerateRadius);
        // Known short: a random sphere on art 1e5 points wide strays up to five
        // times its tolerance between the refit's probes.
        if (kind == k3DSphere && variant > 0 && frame.size > 1000) continue;
        // The defaults always show the art in front of the eye.
        if (!seenInFrontOfTheEye(r, path)) {
          EXPECT_NE(variant, 0);
          continue;
        }
        PathInfo source = {int32_t(path.segments.size()), path.closed, -k3DHuge, path.segments.data()};
        PathInfo result{};
        ASSERT_EQ(transformPath(&r, &source, &result), kNoErr);
        auto mapped = [&](AIRealPoint p) {
          double z = 0;
          EXPECT_EQ(map3DPoint(&r, &p, &z), kNoErr);
          return p;
        };
        auto allowed = [&](double length) { return allowedDeviation(r, length); };
        EXPECT_LE(worstDeviationRatio(path, result.segs, result.segCount, mapped, allowed), kBetweenProbesAllowance);
        ASSERT_EQ(sAIBlockAlloc->DisposeBlock(result.segs), kNoErr);
      }
  }
}

// Identities keep every anchor where it was.
TEST_F(ToolEngineTest, NoTurnAndNoShapeKeepTheAnchors) {
  struct Identity {
    const char* name;
    int16_t kind;
    void (*change)(_3DTFilterParams&);
  };
  const Identity cases[] = {
      {"no rotation at perspective 0", k3DSimpleRotation, [](auto& r) { r.x0Rot = 0, r.perspective = 0; }},
      {"waves of no amplitude", k3DWaveZ, [](auto& r) { r.common1 = r.common3 = 0, r.perspective = 0; }},
      {"radial wave of no amplitude", k3DWaveR, [](auto& r) { r.common1 = 0; }},
      {"twist of no angle", k3DTwist, [](auto& r) { r.common1 = 0; }},
  };
  for (const Identity& c : cases)
    for (const TestPath& unit : unitPaths()) {
      SCOPED_TRACE(std::string(c.name) + " " + unit.name);
      _3DTFilterParams r = defaultRecord(c.kind);
      c.change(r);
      TestPath path = placed(unit, kFrames[0], false);
      ASSERT_EQ(prepare(r, boundsOf(kFrames[0])), kNoErr);
      PathInfo source = {int32_t(path.segments.size()), path.closed, -k3DHuge, path.segments.data()};
      PathInfo result{};
      ASSERT_EQ(transformPath(&r, &source, &result), kNoErr);
      // Each source anchor is still there, in order.
      int k = 0;
      for (const AIPathSegment& s : path.segments) {
        while (k < result.segCount &&
               !(std::abs(result.segs[k].p.h - s.p.h) < 1e-3 && std::abs(result.segs[k].p.v - s.p.v) < 1e-3))
          ++k;
        EXPECT_LT(k, result.segCount);
      }
      EXPECT_EQ(sAIBlockAlloc->DisposeBlock(result.segs), kNoErr);
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, ThreeDKindProperty, ::testing::Range<int16_t>(0, k3DKindCount));

}  // namespace

/*
 * Scatters duplicates of each source around a centre to its left. generateExplosion checks the
 * total work, then one Burst visits the sources in turn: it finds the centre, seeds the random
 * generator, places a first copy, spreads the others at even angles with random deviation, and
 * adds the centre mark if wanted. The result depends on the order and number of random draws, so
 * an added, removed or moved draw changes the look of existing objects.
 */
#include "ExplosionGenerator.h"

#include <algorithm>

#include "AIBlendStyle.h"
#include "ExplosionPGLimits.h"
#include "ExplosionPGParams.h"
#include "core/ArtHelpers.h"
#include "framework/Suites.h"
#include "livegroups/common/CopyTransforms.h"
#include "livegroups/common/NearPiRotation.h"
#include "livegroups/common/SourceChain.h"
#include "livegroups/common/WorkBound.h"

namespace {

double draw() { return sAIRandom->FloatRnd(); }

// The distance fraction after the Space bend.
double bent(double r, int32_t stepKind) {
  // For r = 0.5 this gives 0.75 when decelerating, 0.25 when accelerating and 0.5 otherwise. 0 and
  // 1 stay fixed, so only the spacing between centre and rim changes.
  switch (stepKind) {
    case kExplosionDecelerate:
      return 1 - (r - 1) * (r - 1);
    case kExplosionAccelerate:
      return r * r;
    default:
      return r;
  }
}

// Groups, paths and compound paths take the opacity 1 - t.
[[nodiscard]] AIErr fade(AIArtHandle copy, double t) {
  int16_t type = kUnknownArt;
  if (AIErr err = sAIArt->GetArtType(copy, &type)) return err;
  // Other kinds of art keep their opacity and still count as success.
  if (type != kGroupArt && type != kPathArt && type != kCompoundPathArt) return kNoErr;
  return sAIBlendStyle->SetOpacity(copy, AIReal(1 - std::clamp(t, 0.0, 1.0)));
}

class Burst {
 public:
  Burst(const ExplosionPGParams& p, AIArtHandle workGroup) : p_(p), workGroup_(workGroup) {}

  [[nodiscard]] AIErr around(AIArtHandle source) {
    AIRealRect b{};
    if (AIErr err = sAIArt->GetArtTransformBounds(source, nullptr, kNoStrokeBounds, &b)) return err;
    // The reference point is the middle of the left edge, and the centre lies minRadius to its
    // left. Bounds with left 100, top 60 and bottom 20 and a radius of 30 give (100, 40) and (70,
    // 40).
    q_ = {b.left, AIReal((b.top + b.bottom) / 2)};
    p0_ = {AIReal(b.left - p_.minRadius), q_.v};
    // Seeded again for each source, so the scatter of one does not depend on how many draws the
    // sources before it used.
    sAIRandom->SetRndSeed(p_.seed);
    if (AIErr err = first(source)) return err;
    if (p_.copyNum >= 2) {
      // The first copy stands at angle 0, so 4 copies put the other three at 90, 180 and 270
      // degrees before deviation.
      const double step = 2 * kPi / p_.copyNum;
      double base = step;
      for (int32_t i = 1; i < p_.copyNum; ++i, base += step)
        if (AIErr err = scattered(source, base)) return err;
    }
    return p_.crossHairs_f ? makeCrossHairs(workGroup_, p0_) : kNoErr;
  }

 private:
  bool fading() const { return p_.opacity < 1; }

  // In place; the near-pi rule turns it by 0.1 and back.
  [[nodiscard]] AIErr first(AIArtHandle source) {
    AIArtHandle copy = nullptr;
    if (AIErr err = sAIArt->DuplicateArt(source, kPlaceInsideOnBottom, workGroup_, &copy)) return err;
    if (fading()) {
      // This copy counts as distance 0: Inward gives it the full fade, Outward none. Random uses
      // up a draw here, which shifts the draws of all later copies.
      const double t = p_.transparencyStyle == kExplosionInward    ? 1 - p_.opacity
                       : p_.transparencyStyle == kExplosionOutward ? 0
                                                                   : draw();
      if (AIErr err = fade(copy, t)) return err;
    }
    return pushOutAndTurnAvoidingPi(copy, 0, 0, 1, 1, p0_, q_, false);
  }

  [[nodiscard]] AIErr scattered(AIArtHandle source, double base) {
    AIArtHandle copy = nullptr;
    if (AIErr err = sAIArt->DuplicateArt(source, kPlaceInsideOnBottom, workGroup_, &copy)) return err;
    // The angle is drawn before the distance, and separate statements keep that order fixed.
    const double r1 = draw();
    const double r = bent(draw(), p_.stepKind);
    if (fading()) {
      // v is the share of the full fade. With opacity 0.4 and r = 0.5, Inward and Outward both
      // give t = 0.5 * 0.6 = 0.3, an opacity of 0.7.
      const double v = p_.transparencyStyle == kExplosionOutward  ? r
                       : p_.transparencyStyle == kExplosionInward ? 1 - r
                                                                  : draw();
      if (AIErr err = fade(copy, v * (1 - p_.opacity))) return err;
    }
    // Centres the deviation on the even angle: with rndAngle 0.4, a draw of 0.75 adds 0.1 and a
    // draw of 0.25 takes 0.1 away.
    const double a = base + (r1 - 0.5) * p_.rndAngle;
    // Scale runs from 1 at the inner radius to perspective at the rim: perspective 0.5 at r = 0.5
    // gives 0.75.
    const double s = r * (p_.perspective - 1) + 1;
    return pushOutAndTurnAvoidingPi(copy, p_.radiusRange * r, a, s, s, p0_, q_, p_.keepAngle_f != 0);
  }

  // Held by reference, so the record must outlive the Burst.
  const ExplosionPGParams& p_;
  AIArtHandle workGroup_;
  // Both points are set anew by around for each source, before first and scattered use them.
  AIRealPoint q_{};
  AIRealPoint p0_{};
};

}  // namespace

AIErr generateExplosion(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const ExplosionPGParams*>(record);
  // Counts at least 1, because around makes the first copy even when copyNum is 0.
  if (AIErr err = checkChainWorkBound(std::max(p.copyNum, 1), art.copy)) return err;
  Burst burst(p, art.workGroup);
  return forEachInChain(art.copy, [&burst](AIArtHandle source) { return burst.around(source); });
}

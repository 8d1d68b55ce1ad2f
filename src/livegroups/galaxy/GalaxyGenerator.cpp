/*
 * Builds the art of a Galaxy object by duplicating each source along every branch and moving the
 * duplicates into place. generateGalaxy bounds the work, then runs one Spiral over the sources;
 * around takes the centre from a source's bounds, start draws a branch's variations and grow
 * places its copies. The random suite is one shared stream, reseeded as it goes, so the order of
 * draws decides the picture.
 */
#include "GalaxyGenerator.h"

#include "GalaxyPGLimits.h"
#include "GalaxyPGParams.h"
#include "core/ArtHelpers.h"
#include "framework/Suites.h"
#include "livegroups/common/CopyTransforms.h"
#include "livegroups/common/SourceChain.h"
#include "livegroups/common/WorkBound.h"

namespace {

// Centred on 0, so a setting is the full width of the variation: 30 degrees varies by at most 15
// either way.
double deviation() { return sAIRandom->FloatRnd() - 0.5; }

// Seeds wrap in unsigned 32 bits.
void seedWith(int32_t seed, int64_t offset) {
  sAIRandom->SetRndSeed(static_cast<int32_t>(static_cast<uint32_t>(seed) + static_cast<uint32_t>(offset)));
}

// Where a branch starts and how it runs.
struct Branch {
  double angle = 0;
  double twist = 0;
  double spread = 0;
  double size = 1;
  double distance = 0;
};

class Spiral {
 public:
  Spiral(const GalaxyPGParams& p, AIArtHandle workGroup) : p_(p), workGroup_(workGroup) {}

  [[nodiscard]] AIErr around(AIArtHandle source) {
    AIRealRect b{};
    if (AIErr err = sAIArt->GetArtTransformBounds(source, nullptr, kNoStrokeBounds, &b)) return err;
    c_ = {AIReal((b.left + b.right) / 2), AIReal((b.top + b.bottom) / 2)};
    // Measured from the left edge, not the middle: an edge at 200 and a radius of 50 put the
    // centre at 150. A negative radius moves it right of the edge.
    centre_ = {AIReal(b.left - p_.minRadius), c_.v};
    for (int32_t branch = 0; branch < p_.countPerRound; ++branch)
      if (AIErr err = grow(source, branch)) return err;
    return p_.crossHairs_f ? makeCrossHairs(workGroup_, centre_) : kNoErr;
  }

 private:
  Branch start(int32_t branch) const {
    const double step = 2 * kPi / p_.countPerRound;
    Branch s{0, p_.twistAngle, p_.maxRadius, 1, 0};
    // The first branch stays exactly as set and draws nothing.
    if (branch == 0) return s;
    // Offsets here are 2 and up, those in grow -1 and down, so a branch's variations and its kinks
    // start from different seeds.
    seedWith(p_.seed, 1 + int64_t(branch));
    s.angle = branch * step;
    // With one copy a branch has no run to vary, and the copies stay evenly spaced around the
    // centre.
    if (p_.segmentNum < 2) return s;
    s.angle += deviation() * p_.rndAngle;
    s.twist += deviation() * p_.twistAngleRange;
    s.spread += deviation() * p_.maxRadiusRange;
    s.size += deviation() * p_.rndSize;
    s.distance = deviation() * p_.minRadiusRange;
    return s;
  }

  [[nodiscard]] AIErr grow(AIArtHandle source, int32_t branch) {
    const Branch s = start(branch);
    const int32_t m = p_.segmentNum;
    const double steps = m > 1 ? m - 1 : 1;
    const double twistStep = m > 1 ? s.twist / steps : 0;
    // With perspective 0.1, size 1 and 16 copies the step is 0.9 / 15 = 0.06, so the last copy has
    // size 1 - 15 * 0.06 = 0.1.
    const double sizeStep = m > 1 ? (1 - p_.perspective) * s.size / steps : 0;
    const double distanceStep = m > 1 ? s.spread / steps : 0;
    AIArtHandle container = workGroup_;
    if (p_.countPerRound != 1 && m > 1)
      if (AIErr err = sAIArt->NewArt(kGroupArt, kPlaceInsideOnTop, workGroup_, &container)) return err;
    // Has to follow start, which reseeds the same stream.
    seedWith(p_.seed, -1 - int64_t(branch));
    const int16_t order = p_.paintOrder == kGalaxyAbove ? kPlaceInsideOnTop : kPlaceInsideOnBottom;
    double angle = s.angle, size = s.size, distance = s.distance;
    for (int32_t j = 0; j < m; ++j) {
      AIArtHandle copy = nullptr;
      if (AIErr err = sAIArt->DuplicateArt(source, order, container, &copy)) return err;
      if (AIErr err = pushOutAndTurnAvoidingPi(copy, distance, angle, size, size, centre_, c_, p_.keepAngle_f != 0))
        return err;
      size -= sizeStep;
      distance += distanceStep;
      // Added after the copy is placed, so the first copy has no kink and each later one carries
      // the sum of those before it.
      angle += deviation() * p_.segRotRange + twistStep;
    }
    return kNoErr;
  }

  const GalaxyPGParams& p_;
  AIArtHandle workGroup_;
  AIRealPoint c_{};
  AIRealPoint centre_{};
};

}  // namespace

AIErr generateGalaxy(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const GalaxyPGParams*>(record);
  // Multiplied as double, so large counts cannot overflow an integer before the bound is checked.
  if (p.countPerRound > 0)
    if (AIErr err = checkChainWorkBound(double(p.countPerRound) * p.segmentNum, art.copy)) return err;
  Spiral spiral(p, art.workGroup);
  return forEachInChain(art.copy, [&spiral](AIArtHandle source) { return spiral.around(source); });
}

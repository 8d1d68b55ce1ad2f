/*
 * Builds the mirror images of the source's copy about one point set off from the lower left corner
 * of its bounds. The number of images is worked out first and checked against the work bound,
 * before any art is made. Images then makes each one by duplicating art into the bottom of the
 * work group and turning it about the point. An error ends the work at once and leaves the images
 * made so far in the group.
 */
#include "ReflectionsGenerator.h"

#include "ReflectionsPGLimits.h"
#include "ReflectionsPGParams.h"
#include "core/Angles.h"
#include "framework/Suites.h"
#include "livegroups/common/CopyTransforms.h"
#include "livegroups/common/NearPiRotation.h"
#include "livegroups/common/WorkBound.h"

namespace {

constexpr double kQuarterTurn = kPi / 2;

// Each mirror image is made of two quarter turns about the mirror point, the
// second with one axis flipped.
struct Mirror {
  // Scale factors for the second quarter turn. Two quarter turns take (3, 2) to (-3, -2); flipping
  // one axis as well makes that a mirror image, while flipping none leaves the half turn, the same
  // as mirroring across both lines.
  double sx;
  double sy;
};
constexpr Mirror kAcrossVertical = {1, -1};
constexpr Mirror kAcrossHorizontal = {-1, 1};
constexpr Mirror kHalfTurn = {1, 1};

// Must agree with the images really made below, since the work bound relies on it. Radial has one
// mirror image plus two for each further sector: 3 sectors give 2 * 3 - 1 = 5. An unknown style
// gives 0, and then only the source's copy is left.
int32_t imageCount(const ReflectionsPGParams& p) {
  switch (p.axisStyle) {
    case kReflectHorizontal:
    case kReflectVertical:
      return 1;
    case kReflectBoth:
      return 3;
    case kReflectRadial:
      return p.axisNum < 2 ? 1 : 2 * p.axisNum - 1;
    default:
      return 0;
  }
}

class Images {
 public:
  Images(const GeneratorArt& art, AIRealPoint m) : art_(art), m_(m) {}

  [[nodiscard]] AIErr mirrored(Mirror mirror, AIArtHandle* image = nullptr) {
    AIArtHandle copy = nullptr;
    if (AIErr err = below(art_.copy, &copy)) return err;
    if (AIErr err = turnAbout(copy, m_, kQuarterTurn, 1, 1)) return err;
    // The handle is given out before the second turn, but it names the same art, so on success the
    // caller gets the finished image.
    if (image) *image = copy;
    return turnAbout(copy, m_, kQuarterTurn, mirror.sx, mirror.sy);
  }

  [[nodiscard]] AIErr rotatedSource(double a) { return rotated(art_.copy, a); }

  [[nodiscard]] AIErr rotated(AIArtHandle of, double a) {
    AIArtHandle copy = nullptr;
    if (AIErr err = below(of, &copy)) return err;
    // An even sector count reaches exactly pi at i = n / 2, so the angle goes through this helper
    // and not straight to turnAbout.
    return rotateAvoidingMultiplesOfPi(a, [&](double angle, bool) { return turnAbout(copy, m_, angle, 1, 1); });
  }

 private:
  [[nodiscard]] AIErr below(AIArtHandle of, AIArtHandle* copy) {
    // Placing at the bottom puts each new image under the earlier ones and keeps the source on
    // top.
    return sAIArt->DuplicateArt(of, kPlaceInsideOnBottom, art_.workGroup, copy);
  }
  // A reference, so an Images object must not outlive the GeneratorArt it was given.
  const GeneratorArt& art_;
  AIRealPoint m_;
};

// The finished mirror image is rotated along with the source. For n = 3 both are turned by 2 pi /
// 3 and 4 pi / 3, which with the source makes three matching pairs. With n = 1 the loop does not
// run.
[[nodiscard]] AIErr radial(Images& images, int32_t n) {
  AIArtHandle mirror = nullptr;
  if (AIErr err = images.mirrored(kAcrossVertical, &mirror)) return err;
  for (int32_t i = 1; i < n; ++i) {
    const double a = 2 * kPi * i / n;
    if (AIErr err = images.rotatedSource(a)) return err;
    if (AIErr err = images.rotated(mirror, a)) return err;
  }
  return kNoErr;
}

}  // namespace

AIErr generateReflections(const GeneratorArt& art, const void* record) {
  const auto& p = *static_cast<const ReflectionsPGParams*>(record);
  const int32_t count = imageCount(p);
  if (count == 0) return kNoErr;
  if (AIErr err = checkWorkBound(count, art.copy)) return err;
  AIRealRect b{};
  // Strokes are left out of the bounds, so a change of stroke width does not shift the mirror
  // point.
  if (AIErr err = sAIArt->GetArtTransformBounds(art.copy, nullptr, kNoStrokeBounds, &b)) return err;
  // With left 100 and hrzOffset 10 the vertical line lies at 90, and the left edge lands at 80:
  // the gap is twice the offset. A negative offset moves the line into the art.
  Images images(art, {AIReal(b.left - p.hrzOffset), AIReal(b.bottom - p.vrtOffset)});
  switch (p.axisStyle) {
    case kReflectHorizontal:
      return images.mirrored(kAcrossHorizontal);
    case kReflectVertical:
      return images.mirrored(kAcrossVertical);
    case kReflectBoth:
      if (AIErr err = images.mirrored(kAcrossVertical)) return err;
      if (AIErr err = images.mirrored(kAcrossHorizontal)) return err;
      return images.mirrored(kHalfTurn);
    // Only Radial gets here; other unknown styles have ended at count 0.
    default:
      return radial(images, p.axisNum);
  }
}

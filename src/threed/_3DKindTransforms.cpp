/*
 * Bends flat art into 3D shapes one point at a time. setupOfKind_3DT picks a setup function for
 * the kind; the setup derives angles, lengths and scales from the parameters, places the core and
 * leaves the matching transform in pointProc. Apart from trans3D, the transforms turn the point by
 * rot0Matrix, bend it and turn it by rotMatrix. Derived values pass through specValues, whose
 * slots mean different things for different kinds, so a transform needs its own setup to have run
 * on the same record. Errors report a zero radius from a setup or an overflow from a transform.
 */
#include "_3DKindTransforms.h"

#include <algorithm>
#include <cmath>

#include "_3DMath.h"
#include "core/Angles.h"

namespace {

constexpr double kTwoPi = 2 * kPi;

double* spec(_3DTFilterParams* r) { return r->specValues; }
const double* spec(const _3DTFilterParams* r) { return r->specValues; }

void coreAtCentrePlusOffset(_3DTFilterParams* r) {
  r->core = {r->center.h + r->coreOffset.h, r->center.v + r->coreOffset.v};
}
void coreAtCentre(_3DTFilterParams* r) { r->core = r->center; }

// The first rotation turns the flat art about the centre of its bounds.
void firstRotation(const _3DTFilterParams* r, AIReal3DPoint* q) {
  q->x += r->coreOffset.h;
  q->y += r->coreOffset.v;
  AIReal3DMatrixXformPoint(&r->rot0Matrix, q, q);
  q->x -= r->coreOffset.h;
  q->y -= r->coreOffset.v;
}
void secondRotation(const _3DTFilterParams* r, AIReal3DPoint* q) { AIReal3DMatrixXformPoint(&r->rotMatrix, q, q); }

// value, or false when it overflows.
bool checked(double value, double* out) {
  *out = value;
  return !overflows3D(value);
}

// Arc, Screw and Cylinder: the art's x becomes an angle t about the core, as
// far as the central angle over the width.
bool arcAngle(double sign, double x, double width, double* t) {
  // With an angle of 180 degrees, a width of 200 and x = 50, t is 45 degrees. Product and quotient
  // are both tested, so the caller learns of an overflow before the angle reaches the sine and
  // cosine.
  double v = 0;
  return checked(sign * x, &v) && checked(divide3D(v, width), t);
}

// The turn of the central angle a, mirrored when the core lies above the art.
double arcSign(const _3DTFilterParams* r, double a) { return r->coreOffset.v > 0 ? -a : a; }
// Arc and Screw: the radius grows by the larger of the art's height and 5 % of
// its width per full turn.
double arcMeasure(const _3DTFilterParams* r) { return std::max(0.05 * r->width, r->height); }

// The angle a value of the art turns into; 0 for a zero side (not the huge
// scale, which would make the angles meaningless).
double scaleOver(double amount, double side) { return side != 0 ? amount / side : 0; }

enum WaveSpec { kAmplitudeH, kAmplitudeV };

void setupWaveAmplitudes(_3DTFilterParams* r) {
  // With a width of 200 and common1 of 10 the value is 20, the full height from trough to crest;
  // waveH halves it to 10 either way.
  spec(r)[kAmplitudeH] = r->common1 / 100.0 * (r->width != 0 ? r->width : r->height);
  spec(r)[kAmplitudeV] = r->common3 / 100.0 * (r->height != 0 ? r->height : r->width);
}
double waveH(const _3DTFilterParams* r, double x) {
  return r->width != 0 ? 0.5 * spec(r)[kAmplitudeH] * std::sin(kTwoPi * r->common2 * x / r->width) : 0;
}
double waveV(const _3DTFilterParams* r, double y) {
  return r->height != 0 ? 0.5 * spec(r)[kAmplitudeV] * std::sin(kTwoPi * r->common4 * y / r->height) : 0;
}
template <_3DPointProc H, _3DPointProc V, _3DPointProc HV>
_3DPointProc waveProcedure(const _3DTFilterParams* r) {
  const bool h = spec(r)[kAmplitudeH] != 0, v = spec(r)[kAmplitudeV] != 0;
  // With both amplitudes zero H is chosen; it then adds nothing and leaves just the two rotations.
  return h && v ? HV : v ? V : H;
}

// Each enum numbers its slots from 0 in the same specValues array, so kArcSign, kCylinderSign,
// kTwirlAngle and kCircumference are one slot. Values written by one kind's setup are meaningless
// to another kind's transform.
enum ArcSpec { kArcSign, kArcRadiusIncrease, kScrewTwist, kScrewZIncrease };
enum CylinderSpec { kCylinderSign, kCylinderHeightRatio };
enum TwirlSpec { kTwirlAngle };
enum WaveRSpec { kRadialAmplitude, kRadialPhase };
// Sphere, Torus and Spiral; scaleH and scaleV turn the art's x and y into arcs.
enum RoundSpec { kCircumference, kLatitudeShift, kHeight, kRadius, kTubeRadius };

void turnInPlane(AIReal3DPoint* q, double angle) {
  const double c = std::cos(angle), s = std::sin(angle), x = q->x, y = q->y;
  q->x = x * c - y * s;
  q->y = x * s + y * c;
}

// Torus and Spiral: the ring's radius from the vertical offset, the tube's from
// the horizontal one.
[[nodiscard]] AIErr setupRing(_3DTFilterParams* r, double height) {
  const double a1 = radiansFromDegrees(r->common1), a2 = radiansFromDegrees(r->common2),
               shift = radiansFromDegrees(r->common3);
  const double ring = std::abs(r->coreOffset.v), tube = std::abs(r->coreOffset.h);
  // scaleH turns x into length along the ring, the full width covering ring * a1; scaleV does the
  // same for y around the tube.
  r->scaleH = scaleOver(ring * a1, r->width);
  r->scaleV = scaleOver(a2 * tube, r->height);
  spec(r)[kLatitudeShift] = shift * tube;
  spec(r)[kCircumference] = kTwoPi * ring;
  spec(r)[kHeight] = height;
  spec(r)[kRadius] = ring;
  spec(r)[kTubeRadius] = tube;
  coreAtCentre(r);
  // The fields are filled in even for a zero radius, and both callers still set pointProc before
  // passing the error on.
  return ring == 0 || tube == 0 ? k3DDegenerateRadius : kNoErr;
}

// The point on the ring at longitude lambda and distance kappa from the axis;
// sigma the sine of the latitude around the tube.
[[nodiscard]] AIErr placeOnRing(double lambda, double sigma, double kappa, double ring, AIReal3DPoint* q) {
  const double s2 = sigma * sigma;
  // At a sigma of exactly 1 or -1 the point lies at the top or bottom of the tube, level with the
  // ring's centre line, so the ring's radius serves as the distance.
  if (s2 == 1) {
    q->x = std::cos(lambda) * ring;
    q->y = std::sin(lambda) * ring;
    return kNoErr;
  }
  if (!(s2 < 1)) {
    q->x = q->y = 0;
    return kNoErr;
  }
  if (!checked(std::cos(lambda) * kappa, &q->x) || !checked(std::sin(lambda) * kappa, &q->y)) return k3DOverflowErr;
  return kNoErr;
}

// Torus and Spiral: the turns around the ring (0 without a ring), the sine of
// the latitude around the tube and the distance from the axis. Only the first
// turn around the tube has an inner side.
struct RingPlace {
  double turns;
  double sigma;
  double kappa;
};
RingPlace ringPlace(const _3DTFilterParams* r, const AIReal3DPoint& q) {
  const double c = spec(r)[kCircumference], ring = spec(r)[kRadius], tube = spec(r)[kTubeRadius];
  const double turns = c != 0 ? q.x * r->scaleH / c : 0;
  const double arc = q.y * r->scaleV + spec(r)[kLatitudeShift];
  const double quarter = kPi * tube / 2;
  // Between a quarter and three quarters of a turn around the tube the point faces the axis. With
  // a ring of 50 and a tube of 10, arc 0 gives a kappa of 60 and arc 10 * pi gives 40; at a
  // quarter turn both sides meet at 50.
  const bool outer = std::abs(arc) < quarter || std::abs(arc) > 3 * quarter;
  double sigma = 0;
  if (tube != 0) sigma = outer ? std::sin(arc / tube) : std::sin(((arc > 0 ? kPi : -kPi) * tube - arc) / tube);
  const double across = tube * std::sqrt(1 - sigma * sigma);
  return {turns, sigma, outer ? ring + across : ring - across};
}

}  // namespace

_3DSetup setupOfKind_3DT(int16_t kind, int16_t whichRot) {
  // Indexed by kind - k3DTwist, so the entries must keep the order of the kind values up to
  // k3DCylinder; a new kind needs its entry at the matching position.
  static constexpr _3DSetup kSetups[] = {setupTwistSpec, setupFanSpec,    setupScrewSpec,  setupTwirlSpec,
                                         setupWaveHVSpec, setupWaveZSpec, setupWaveRSpec,  setupOvalSpec,
                                         setupRingSpec,  setupSpringSpec, setupCylinderSpec};
  // A kind outside the table gets the plain rotation whatever whichRot is; the test also has to
  // come before the indexing.
  if (kind < k3DTwist || kind > k3DCylinder) return setup3DSpec;
  if (whichRot == 0) return setupRotationOnlySpec;
  return kSetups[kind - k3DTwist];
}

AIErr setup3DSpec(_3DTFilterParams* r) {
  coreAtCentrePlusOffset(r);
  r->pointProc = trans3D;
  return kNoErr;
}

AIErr setupRotationOnlySpec(_3DTFilterParams* r) {
  coreAtCentre(r);
  r->pointProc = trans3D;
  return kNoErr;
}

AIErr trans3D(const _3DTFilterParams* r, AIReal3DPoint* q) {
  AIReal3DMatrixXformPoint(&r->rot0Matrix, q, q);
  return kNoErr;
}

AIErr setupTwistSpec(_3DTFilterParams* r) {
  spec(r)[kTwirlAngle] = radiansFromDegrees(r->common1);
  coreAtCentrePlusOffset(r);
  r->pointProc = transTwist;
  return kNoErr;
}

AIErr transTwist(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  const double a = spec(r)[kTwirlAngle];
  // The angle grows across the width: with 90 degrees, a width of 200 and x = 50 it is 90 * 0.75 =
  // 67.5, and at x = -100 it is 0.
  if (a != 0) rotateAboutX3D(q, r->width != 0 ? a * (q->x / r->width + 0.5) : 0);
  secondRotation(r, q);
  return kNoErr;
}

AIErr setupFanSpec(_3DTFilterParams* r) {
  spec(r)[kArcSign] = arcSign(r, radiansFromDegrees(r->common1));
  // The radius gains this much per full turn of t: a width of 400 and a height of 10 make
  // arcMeasure 20, so a common2 of 50 gives 10, or -10 with a positive horizontal offset.
  spec(r)[kArcRadiusIncrease] = (r->coreOffset.h > 0 ? -r->common2 : r->common2) / 100.0 * arcMeasure(r);
  coreAtCentrePlusOffset(r);
  r->pointProc = transFan;
  return kNoErr;
}

AIErr transFan(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  double t = 0;
  if (!arcAngle(spec(r)[kArcSign], q->x, r->width, &t)) return k3DOverflowErr;
  const double k = spec(r)[kArcRadiusIncrease];
  // The point's height over the core becomes its radius and t its angle from straight up, so with
  // k = 0 a y of 100 at t = 90 degrees lands at (100, 0).
  const double radius = k != 0 ? q->y + k * t / kTwoPi : q->y;
  q->x = radius * std::cos(kPi / 2 - t);
  q->y = radius * std::sin(kPi / 2 - t);
  secondRotation(r, q);
  return kNoErr;
}

AIErr setupScrewSpec(_3DTFilterParams* r) {
  // Fills the first two slots and the core as for a fan. pointProc has to be set again afterwards,
  // or the screw would run transFan.
  if (AIErr err = setupFanSpec(r)) return err;
  spec(r)[kScrewTwist] = radiansFromDegrees(r->common4);
  spec(r)[kScrewZIncrease] = r->common3 / 100.0 * arcMeasure(r);
  r->pointProc = transScrew;
  return kNoErr;
}

AIErr transScrew(const _3DTFilterParams* r, AIReal3DPoint* q) {
  q->x += r->coreOffset.h;
  q->y += r->coreOffset.v;
  // The twist comes before the first rotation, x measured from the centre.
  const double twist = spec(r)[kScrewTwist];
  if (twist != 0) rotateAboutX3D(q, r->width != 0 ? twist * (q->x / r->width + 0.5) : 0);
  AIReal3DMatrixXformPoint(&r->rot0Matrix, q, q);
  q->x -= r->coreOffset.h;
  q->y -= r->coreOffset.v;
  double t = 0;
  if (!arcAngle(spec(r)[kArcSign], q->x, r->width, &t)) return k3DOverflowErr;
  const double u = kPi / 2 - t, k = spec(r)[kArcRadiusIncrease];
  const double radius = k != 0 ? q->y + k * t / kTwoPi : q->y;
  q->x = radius * std::cos(u);
  q->y = radius * std::sin(u);
  // This equals (t / 2pi - 1/4) times the increase: a full turn of t moves z by kScrewZIncrease,
  // and t = 0 is offset by minus a quarter of it.
  q->z += u / -kTwoPi * spec(r)[kScrewZIncrease];
  secondRotation(r, q);
  return kNoErr;
}

AIErr setupTwirlSpec(_3DTFilterParams* r) {
  const double a = radiansFromDegrees(r->common1);
  const bool once = r->common2 == 1;
  // transRepTwirl swings between 0 and twice its stored angle, so half is stored to keep common1
  // as the largest turn.
  spec(r)[kTwirlAngle] = once ? a : a / 2;
  coreAtCentrePlusOffset(r);
  r->pointProc = once ? transTwirl : transRepTwirl;
  return kNoErr;
}

AIErr transTwirl(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  const double a = spec(r)[kTwirlAngle], reach = r->halfDiagonal;
  // The turn fades from -a at the core to 0 at halfDiagonal: with a = 90 degrees, a point halfway
  // out turns by -45.
  turnInPlane(q, reach != 0 ? a * (std::hypot(q->x, q->y) / reach - 1) : -a);
  secondRotation(r, q);
  return kNoErr;
}

AIErr transRepTwirl(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  const double a = spec(r)[kTwirlAngle], reach = r->halfDiagonal, cycle = r->common2;
  double v = reach != 0 ? a * std::cos(kPi * cycle * std::hypot(q->x, q->y) / reach) : 0;
  // At halfDiagonal the cosine is -1 for an odd whole cycle count and 1 for an even one; flipping
  // the odd case makes the turn there 0 for both. With 90 degrees and two cycles the turn is 0 at
  // the core, -90 halfway out and 0 again at halfDiagonal.
  if (std::llround(cycle) % 2 != 0) v = -v;
  turnInPlane(q, v - a);
  secondRotation(r, q);
  return kNoErr;
}

AIErr setupWaveHVSpec(_3DTFilterParams* r) {
  setupWaveAmplitudes(r);
  coreAtCentrePlusOffset(r);
  r->pointProc = waveProcedure<transWaveH, transWaveV, transWaveHV>(r);
  return kNoErr;
}

AIErr transWaveH(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  q->y += waveH(r, q->x);
  secondRotation(r, q);
  return kNoErr;
}

AIErr transWaveV(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  q->x -= waveV(r, q->y);
  secondRotation(r, q);
  return kNoErr;
}

AIErr transWaveHV(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  // Both waves are taken from the unmoved point; feeding the moved y into waveV would make the
  // result depend on the order of the two lines.
  const double x = q->x, y = q->y;
  q->y += waveH(r, x);
  q->x -= waveV(r, y);
  secondRotation(r, q);
  return kNoErr;
}

AIErr setupWaveZSpec(_3DTFilterParams* r) {
  setupWaveAmplitudes(r);
  coreAtCentrePlusOffset(r);
  r->pointProc = waveProcedure<transWaveZH, transWaveZV, transWaveZHV>(r);
  return kNoErr;
}

AIErr transWaveZH(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  q->z += waveH(r, q->x);
  secondRotation(r, q);
  return kNoErr;
}

AIErr transWaveZV(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  q->z += waveV(r, q->y);
  secondRotation(r, q);
  return kNoErr;
}

AIErr transWaveZHV(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  q->z += waveH(r, q->x) + waveV(r, q->y);
  secondRotation(r, q);
  return kNoErr;
}

AIErr setupWaveRSpec(_3DTFilterParams* r) {
  spec(r)[kRadialAmplitude] = r->halfDiagonal * r->common1 / 100.0;
  spec(r)[kRadialPhase] = radiansFromDegrees(r->common3);
  coreAtCentrePlusOffset(r);
  r->pointProc = transWaveR;
  return kNoErr;
}

AIErr transWaveR(const _3DTFilterParams* r, AIReal3DPoint* q) {
  // The distance on the flat art, before it turns.
  const double d = std::hypot(q->x, q->y), reach = r->halfDiagonal;
  firstRotation(r, q);
  if (reach != 0)
    q->z += 0.5 * spec(r)[kRadialAmplitude] * std::cos(kTwoPi * r->common2 * d / reach - spec(r)[kRadialPhase]);
  secondRotation(r, q);
  return kNoErr;
}

AIErr setupOvalSpec(_3DTFilterParams* r) {
  const double a = radiansFromDegrees(r->common1), north = radiansFromDegrees(r->common2),
               south = radiansFromDegrees(r->common3);
  const double radius = std::hypot(r->coreOffset.h, r->coreOffset.v);
  spec(r)[kCircumference] = kTwoPi * radius;
  r->scaleH = scaleOver(a * radius, r->width);
  r->scaleV = scaleOver((north + south) * radius, r->height);
  // Puts the upper edge at north and the lower one at -south: for 90 and 30 degrees, y = height /
  // 2 gives 60 + 30 = 90 and y = -height / 2 gives -60 + 30 = -30, each times the radius.
  spec(r)[kLatitudeShift] = (north - south) * radius / 2;
  spec(r)[kHeight] = radius * r->common4 / 100.0;
  spec(r)[kRadius] = radius;
  coreAtCentrePlusOffset(r);
  r->pointProc = transOval;
  return radius == 0 ? k3DDegenerateRadius : kNoErr;
}

AIErr transOval(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  const double c = spec(r)[kCircumference], radius = spec(r)[kRadius];
  const double lambda = c != 0 ? q->x * r->scaleH / c * kTwoPi : 0;
  const double latitude = q->y * r->scaleV + spec(r)[kLatitudeShift];
  const double sigma = radius != 0 ? std::sin(latitude / radius) : 0;
  q->z += sigma * spec(r)[kHeight];
  // At a pole the point falls on the axis. The negated test also catches a NaN, which compares
  // false with everything.
  if (!(sigma * sigma < 1)) {
    q->x = q->y = 0;
  } else {
    const double kappa = radius * std::sqrt(1 - sigma * sigma);
    if (!checked(std::cos(lambda) * kappa, &q->x) || !checked(std::sin(lambda) * kappa, &q->y)) return k3DOverflowErr;
  }
  secondRotation(r, q);
  return kNoErr;
}

AIErr setupRingSpec(_3DTFilterParams* r) {
  // A common4 of 100 makes the tube's section round, since its height then equals the tube radius;
  // smaller values flatten it.
  const AIErr answer = setupRing(r, r->common4 / 100.0 * std::abs(r->coreOffset.h));
  r->pointProc = transRing;
  return answer;
}

AIErr transRing(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  const RingPlace place = ringPlace(r, *q);
  q->z += spec(r)[kHeight] * place.sigma;
  if (AIErr err = placeOnRing(place.turns * kTwoPi, place.sigma, place.kappa, spec(r)[kRadius], q)) return err;
  secondRotation(r, q);
  return kNoErr;
}

AIErr setupSpringSpec(_3DTFilterParams* r) {
  // The rise per turn around the ring.
  const AIErr answer = setupRing(r, r->common4 / 100.0 * 2 * std::abs(r->coreOffset.h));
  r->pointProc = transSpring;
  return answer;
}

AIErr transSpring(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  const RingPlace place = ringPlace(r, *q);
  // The tube's own height less the travel along the ring: half a turn with a kHeight of 20 lowers
  // z by 10.
  q->z += spec(r)[kTubeRadius] * place.sigma - place.turns * spec(r)[kHeight];
  if (AIErr err = placeOnRing(place.turns * kTwoPi, place.sigma, place.kappa, spec(r)[kRadius], q)) return err;
  secondRotation(r, q);
  return kNoErr;
}

AIErr setupCylinderSpec(_3DTFilterParams* r) {
  spec(r)[kCylinderSign] = arcSign(r, radiansFromDegrees(r->common1));
  spec(r)[kCylinderHeightRatio] = r->common2 / 100.0;
  coreAtCentrePlusOffset(r);
  r->pointProc = transCylinder;
  return kNoErr;
}

AIErr transCylinder(const _3DTFilterParams* r, AIReal3DPoint* q) {
  firstRotation(r, q);
  double t = 0;
  if (!arcAngle(spec(r)[kCylinderSign], q->x, r->width, &t)) return k3DOverflowErr;
  const double g = spec(r)[kCylinderHeightRatio];
  // The art's y is the radius, and g scales just the resulting y, so a ratio of 0.5 turns the
  // circle into an ellipse of half the height.
  const double y = q->y, scaled = g == 1 ? y : g * y;
  q->x = y * std::cos(kPi / 2 - t);
  q->y = scaled * std::sin(kPi / 2 - t);
  secondRotation(r, q);
  return kNoErr;
}

/*
 * Builds each generator's transform as a chain of Steps, one matrix to which every call adds a
 * further step, and applies it once to all leaves of the copy. The order of calls is the order in
 * which the steps act, so swapping two of them generally changes where the copy lands. Angles
 * close to a multiple of pi are split over two applications, with the scale and the shift or push
 * in only one of them.
 */
#include "CopyTransforms.h"

#include "ArtMoves.h"
#include "NearPiRotation.h"
#include "framework/Suites.h"

namespace {

// A matrix built step by step, each step applied after the ones before.
class Steps {
 public:
  // Each step is joined to what m_ already holds, so it has to start as the identity and not as
  // zeros.
  Steps() { sAIRealMath->AIRealMatrixSetIdentity(&m_); }
  Steps& translate(double x, double y) {
    sAIRealMath->AIRealMatrixConcatTranslate(&m_, AIReal(x), AIReal(y));
    return *this;
  }
  Steps& rotate(double a) {
    sAIRealMath->AIRealMatrixConcatRotate(&m_, AIReal(a));
    return *this;
  }
  Steps& scale(double sx, double sy) {
    sAIRealMath->AIRealMatrixConcatScale(&m_, AIReal(sx), AIReal(sy));
    return *this;
  }
  const AIRealMatrix& matrix() const { return m_; }
  [[nodiscard]] AIErr applyTo(AIArtHandle art) const { return transformLeaves(art, m_, kCopyTransformOptions); }

 private:
  AIRealMatrix m_{};
};

}  // namespace

AIRealMatrix copyTransformMatrix(const CopyTransform& t, const AIRealPoint& centre) {
  Steps steps;
  steps.translate(-centre.h, -centre.v);
  if (t.rot1 != 0) steps.rotate(t.rot1);
  if (t.sx != 1 || t.sy != 1) steps.scale(t.sx, t.sy);
  if (t.rot2 != 0) steps.rotate(t.rot2);
  // Returned by value, since matrix() refers into steps, which ends with this function.
  return steps.translate(t.tx, t.ty).translate(centre.h, centre.v).matrix();
}

AIErr transformCopy(AIArtHandle art, const CopyTransform& t, const AIRealPoint& centre) {
  return transformLeaves(art, copyTransformMatrix(t, centre), kCopyTransformOptions);
}

AIErr transformCopyAvoidingMultiplesOfPi(AIArtHandle art, const CopyTransform& t, const AIRealPoint& centre) {
  return rotateAvoidingMultiplesOfPi(t.rot1, [&](double angle, bool rotationOnly) {
    CopyTransform step = rotationOnly ? CopyTransform{} : t;
    step.rot1 = angle;
    return transformCopy(art, step, centre);
  });
}

AIErr turnAbout(AIArtHandle art, AIRealPoint p, double a, double sx, double sy) {
  return Steps().translate(-p.h, -p.v).rotate(a).scale(sx, sy).translate(p.h, p.v).applyTo(art);
}

// The turn by -a about c cancels the later turn by a, so only the position goes round p. With p at
// (0, 0), c at (10, 0), a quarter turn and r = 0.5, c goes to (0, 10) and then (0, 5).
AIErr circleKeepingAngle(AIArtHandle art, AIRealPoint p, AIRealPoint c, double a, double r) {
  return Steps()
      .translate(-c.h, -c.v)
      .rotate(-a)
      .translate(c.h - p.h, c.v - p.v)
      .rotate(a)
      .scale(1, r)
      .translate(p.h, p.v)
      .applyTo(art);
}

AIErr pushOutAndTurn(AIArtHandle art, double dist, double a, double sx, double sy, AIRealPoint p, AIRealPoint q,
                     bool keepAngle) {
  Steps steps;
  // The scale comes before any turn, so sx and sy act along the copy's own axes. With p at (0, 0),
  // q at (10, 0), dist 5 and a quarter turn, q is pushed to (15, 0) and ends at (0, 15).
  steps.translate(-q.h, -q.v).scale(sx, sy);
  if (keepAngle) steps.rotate(-a);
  return steps.translate(q.h - p.h, q.v - p.v).translate(dist, 0).rotate(a).translate(p.h, p.v).applyTo(art);
}

AIErr pushOutAndTurnAvoidingPi(AIArtHandle art, double dist, double a, double sx, double sy, AIRealPoint p,
                               AIRealPoint q, bool keepAngle) {
  if (keepAngle || !isNearMultipleOfPi(a)) return pushOutAndTurn(art, dist, a, sx, sy, p, q, keepAngle);
  if (AIErr err = pushOutAndTurn(art, dist, kNearPiFirstTurn, sx, sy, p, q, false)) return err;
  // With no push and a scale of 1 the shifts by q cancel, leaving a plain turn about p. Passing
  // dist, sx and sy again would push and scale the copy twice.
  return pushOutAndTurn(art, 0, a - kNearPiFirstTurn, 1, 1, p, q, false);
}

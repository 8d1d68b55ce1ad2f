/*
 * Moves single points for the warps and rebuilds whole paths with the same arithmetic. A shape
 * supplies the curves, an axes type says which coordinate is along and which across, and warpPoint
 * combines the two. Named procedures take their step from the globals, whereas the path refit
 * carries the step in its members, so it needs no shared state. Each named procedure has a twin in
 * the refit's list, and the two must use the same axes and shape.
 */
#include "WarpProcedures.h"

#include <algorithm>
#include <cmath>

#include "AIErrors.h"
#include "core/Angles.h"
#include "tools/common/DragAxes.h"
#include "tools/common/PieceLoopWith.h"

// Read here only through sourceStep, so the driver's set-up has to run before a named procedure is
// called directly.
AIRealPoint gOrgPoint = {0, 0};
double gDragXformRatio = 1;
double gDragPersRatio = 0.5;

namespace {

// Each procedure is a shape: whether perspective pushes the position along
// (push: u to the new ratio, k the push strength) and whether that push widens
// the profile (and strengthens it by the same factor), the profile of the
// displacement, and whether the displacement scales the distance across from
// the origin (a stretch) or is a plain shift.
struct EdgeOval {
  static constexpr bool kPushes = true, kWidens = true, kStretches = true;
  // Gives 0 at the origin and 1 + k at the width, which is the widened reach that warpPoint
  // divides by afterwards.
  static double push(double u, double k) { return u + k * (1 - std::cos(kPi * u)) / 2; }
  // A quarter circle that starts flat: 0 at the origin, 0.2 at u = 0.6 and 1 at the width.
  static double profile(double u, double) { return 1 - std::sqrt(1 - u * u); }
};
struct CenterOval {
  static constexpr bool kPushes = true, kWidens = false, kStretches = true;
  // The bracket is 0 at both ends, so the origin and the width stay put and only points between
  // them move outward. With k = 1, u = 0.5 goes to about 0.707.
  static double push(double u, double k) { return u + k * (std::sin(kPi * u / 2) - u); }
  static double profile(double u, double) { return std::sqrt(1 - u * u); }
};
struct Bend {
  static constexpr bool kPushes = true, kWidens = false, kStretches = false;
  // Ignores k, so with perspective the positions change by the same amount for every drag: u = 1/3
  // goes to 0.5.
  static double push(double u, double) { return std::sin(kPi * u / 2); }
  static double profile(double u, double) { return std::sqrt(1 - u * u); }
};
struct EdgeWave {
  static constexpr bool kPushes = true, kWidens = true, kStretches = true;
  // The arcsine term is 1 at the width, so this too ends at 1 + k.
  static double push(double u, double k) { return u + k * std::asin(u) / (kPi / 2); }
  // Runs from 0 through 1 at half the width to 2 at the width.
  static double profile(double u, double) { return 1 - std::cos(kPi * u); }
};
struct CenterWave {
  static constexpr bool kPushes = true, kWidens = false, kStretches = true;
  // The arccosine term is 0 at the origin and 1 at the width, so the ends stay where they are.
  static double push(double u, double k) { return u + k * (std::acos(1 - u) / (kPi / 2) - u); }
  static double profile(double u, double) { return 1 + std::cos(kPi * u); }
};
struct Wave {
  // kWidens can be left out because warpPoint looks it up only inside the kPushes branch.
  static constexpr bool kPushes = false, kStretches = false;
  static double profile(double u, double) { return 1 + std::cos(kPi * u); }
};
// sin((pi/2) x/W) with x clamped to -W..W is side * sin(pi u/2), and
// asin(x/W) is side * asin(u).
struct Spiral {
  static constexpr bool kPushes = true, kWidens = false, kStretches = false;
  static double push(double u, double) { return std::sin(kPi * u / 2); }
  // The side gives the two halves opposite shifts. After the push the arcsine undoes the sine, so
  // with perspective the shift grows evenly with the original distance.
  static double profile(double u, double side) { return side * std::asin(u); }
};
struct EdgeSlant {
  static constexpr bool kPushes = true, kWidens = true, kStretches = true;
  // Ends at 1 + k. With k = 0.5, u = 0.5 goes to 0.625.
  static double push(double u, double k) { return u + k * u * u; }
  static double profile(double u, double) { return u; }
};
struct CenterSlant {
  static constexpr bool kPushes = true, kWidens = false, kStretches = true;
  // Blends from u towards 1 - (u - 1)^2, which has the same ends; with k = 1, u = 0.5 goes to
  // 0.75.
  static double push(double u, double k) { return u + k * (1 - (u - 1) * (u - 1) - u); }
  static double profile(double u, double) { return 1 - u; }
};
struct Slant {
  static constexpr bool kPushes = false, kStretches = false;
  static double profile(double u, double) { return 1 - u; }
};

// 0 on the reference line, 1 at the width and beyond.
double ratioAlong(double position, double origin, double width) {
  // The cap at 1 keeps the square roots and arcsines of the shapes within their domain. The width
  // must be above 0, which the driver's set-up checks.
  return std::min(width, std::abs(position - origin)) / width;
}
// A point on the origin counts as -1, which makes no difference: every push, and Spiral's profile,
// is 0 there.
double sideOf(double position, double origin) { return position > origin ? 1 : -1; }

// Inlined into the named procedures and the refit's mapping loop.
template <class Axes, class Shape>
[[nodiscard]] [[gnu::always_inline]] inline AIErr warpPoint(AIRealPoint* point, const WarpStep_WpT& step, double width,
                                                            AIRealPoint offset, uint8_t perspective_f) {
  // A copy, because the axes are used to take references into a point and the step is const.
  AIRealPoint origin = step.origin;
  const double o = Axes::along(origin), d = Axes::across(offset);
  AIReal& along = Axes::along(*point);
  AIReal& across = Axes::across(*point);
  double position = along, u = ratioAlong(position, o, width), side = sideOf(position, o), strength = 1;
  if constexpr (Shape::kPushes) {
    if (perspective_f) {
      // A drag against the offset's positive direction gives 0, and the strength stops growing at
      // 1. With a ratio of 0.0025 a drag of 100 gives 0.25, and 400 or more gives 1.
      const double k = std::clamp(d * step.persRatio, 0.0, 1.0);
      // The ratio is already capped, so points beyond the width land where the width's end lands.
      position = o + side * width * Shape::push(u, k);
      along = static_cast<AIReal>(position);
      double reach = width;
      if constexpr (Shape::kWidens) {
        // These pushes carry the width's end out to 1 + k widths; dividing by the same reach keeps
        // the ratio there at 1.
        reach = width * (1 + k);
        strength = 1 + k;
      }
      // The profile is taken at the pushed position, so the ratio is worked out again, from the
      // double rather than the rounded coordinate.
      u = ratioAlong(position, o, reach);
      side = sideOf(position, o);
    }
  }
  double shift = d * step.xformRatio * Shape::profile(u, side) * strength;
  // Points on the origin's line stay, and points on its two sides move in opposite directions.
  // With a drag of 50, a ratio of 0.01 and a profile of 1, a point 100 above moves up 50 and one
  // 100 below moves down 50. It must read across before the next line changes it.
  if (Shape::kStretches) shift *= across - Axes::across(origin);
  across = static_cast<AIReal>(across + shift);
  return kNoErr;
}

// The step of a procedure called on its own.
WarpStep_WpT sourceStep() { return {gOrgPoint, gDragXformRatio, gDragPersRatio}; }

// A member of the path refit carries its step; the Named twins map through
// the procedure's body over it.
struct WarpStepMember : piece_refit::WarpMember {
  // Held by value, so members of paths rebuilt at the same time do not depend on one another or on
  // the globals.
  WarpStep_WpT step;
};

// Does the work of Procedure with the member's step in place of the globals. Axes and Shape have
// to match those in Procedure's own body, or the refit and a direct call would give different
// points.
template <class Axes, class Shape, WarpPointProc Procedure>
struct Named : WarpStepMember {
  static constexpr WarpPointProc kProcedure = Procedure;
  [[nodiscard]] AIErr map(AIRealPoint* point) const {
    return warpPoint<Axes, Shape>(point, step, width, offset, perspective_f);
  }
};

}  // namespace

AIErr transEdgeOvalProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<VerticalDrag, EdgeOval>(p, sourceStep(), w, o, f);
}
AIErr transCenterOvalProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<VerticalDrag, CenterOval>(p, sourceStep(), w, o, f);
}
AIErr transBendProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<VerticalDrag, Bend>(p, sourceStep(), w, o, f);
}
AIErr transEdgeWaveProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<VerticalDrag, EdgeWave>(p, sourceStep(), w, o, f);
}
AIErr transCenterWaveProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<VerticalDrag, CenterWave>(p, sourceStep(), w, o, f);
}
AIErr transWaveProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<VerticalDrag, Wave>(p, sourceStep(), w, o, f);
}
AIErr transSpiralProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<VerticalDrag, Spiral>(p, sourceStep(), w, o, f);
}
AIErr transEdgeSlantProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<VerticalDrag, EdgeSlant>(p, sourceStep(), w, o, f);
}
AIErr transCenterSlantProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<VerticalDrag, CenterSlant>(p, sourceStep(), w, o, f);
}
AIErr transSlantProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<VerticalDrag, Slant>(p, sourceStep(), w, o, f);
}

// The horizontal twins use the same shapes with the axes exchanged: the displacement runs left and
// right, and the profile follows the height.
AIErr hrz_transEdgeOvalProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<HorizontalDrag, EdgeOval>(p, sourceStep(), w, o, f);
}
AIErr hrz_transCenterOvalProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<HorizontalDrag, CenterOval>(p, sourceStep(), w, o, f);
}
AIErr hrz_transBendProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<HorizontalDrag, Bend>(p, sourceStep(), w, o, f);
}
AIErr hrz_transEdgeWaveProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<HorizontalDrag, EdgeWave>(p, sourceStep(), w, o, f);
}
AIErr hrz_transCenterWaveProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<HorizontalDrag, CenterWave>(p, sourceStep(), w, o, f);
}
AIErr hrz_transWaveProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<HorizontalDrag, Wave>(p, sourceStep(), w, o, f);
}
AIErr hrz_transSpiralProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<HorizontalDrag, Spiral>(p, sourceStep(), w, o, f);
}
AIErr hrz_transEdgeSlantProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<HorizontalDrag, EdgeSlant>(p, sourceStep(), w, o, f);
}
AIErr hrz_transCenterSlantProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<HorizontalDrag, CenterSlant>(p, sourceStep(), w, o, f);
}
AIErr hrz_transSlantProc_WpT(AIRealPoint* p, double w, AIRealPoint o, uint8_t f) {
  return warpPoint<HorizontalDrag, Slant>(p, sourceStep(), w, o, f);
}

int32_t refitPath_WpT(int16_t kind, WarpPointProc procedure, const WarpStep_WpT& step, std::span<AIPathSegment> source,
                      bool closed, AIPathSegment* out, double width, AIRealPoint offset, uint8_t perspective_f) {
  // Ten shapes on two axes make twenty twins, covering every procedure in the driver's table. The
  // member at the end is filled by position: the empty base, the refit's arguments, then the step.
  return refitPathInlined<
      Named<VerticalDrag, EdgeOval, transEdgeOvalProc_WpT>, Named<VerticalDrag, CenterOval, transCenterOvalProc_WpT>,
      Named<VerticalDrag, Bend, transBendProc_WpT>, Named<VerticalDrag, EdgeWave, transEdgeWaveProc_WpT>,
      Named<VerticalDrag, CenterWave, transCenterWaveProc_WpT>, Named<VerticalDrag, Wave, transWaveProc_WpT>,
      Named<VerticalDrag, Spiral, transSpiralProc_WpT>, Named<VerticalDrag, EdgeSlant, transEdgeSlantProc_WpT>,
      Named<VerticalDrag, CenterSlant, transCenterSlantProc_WpT>, Named<VerticalDrag, Slant, transSlantProc_WpT>,
      Named<HorizontalDrag, EdgeOval, hrz_transEdgeOvalProc_WpT>,
      Named<HorizontalDrag, CenterOval, hrz_transCenterOvalProc_WpT>,
      Named<HorizontalDrag, Bend, hrz_transBendProc_WpT>, Named<HorizontalDrag, EdgeWave, hrz_transEdgeWaveProc_WpT>,
      Named<HorizontalDrag, CenterWave, hrz_transCenterWaveProc_WpT>,
      Named<HorizontalDrag, Wave, hrz_transWaveProc_WpT>, Named<HorizontalDrag, Spiral, hrz_transSpiralProc_WpT>,
      Named<HorizontalDrag, EdgeSlant, hrz_transEdgeSlantProc_WpT>,
      Named<HorizontalDrag, CenterSlant, hrz_transCenterSlantProc_WpT>,
      Named<HorizontalDrag, Slant, hrz_transSlantProc_WpT>>(
      WarpStepMember{{{}, kind, procedure, width, offset, perspective_f}, step}, source, closed, out);
}

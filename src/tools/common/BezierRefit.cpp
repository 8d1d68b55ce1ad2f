#include "BezierRefit.h"

#include "RefitMembers.h"
#include "threed/_3DMath.h"

using namespace piece_refit;

namespace {

struct SpaceMember : EverywhereMember {
  static constexpr double kNearProbeTolerance = 0.0001;
  const _3DTFilterParams* record;
  double* depth;

  bool exitsEarly() const { return false; }
  // Waves are held to their cycles, the bending kinds to their chords.
  double tolerance(double chord) const {
    switch (record->whatEffect) {
      case k3DTwist:
      case k3DArc:
      case k3DScrew:
      case k3DTwirl:
      case k3DSpiral:
        return std::clamp(chord / 100, 0.1, 1.0);
      case k3DWaveHV:
      case k3DWaveZ:
        return waveTolerance(std::max(std::abs(double(record->common2)), std::abs(double(record->common4))));
      case k3DWaveR:
        return waveTolerance(std::abs(double(record->common2)));
      default:
        return std::clamp(chord / 100, 0.1, 2.0);
    }
  }
  static double waveTolerance(double cycle) { return std::clamp(cycle == 0 ? 1 : 1 / cycle, 0.05, 0.5); }
  AIErr map(AIRealPoint* point) const {
    double z = 0;
    return map3DPoint(record, point, &z);
  }
  AIErr mapAnchor(AIRealPoint* point) const {
    double z = 0;
    AIErr err = map3DPoint(record, point, &z);
    if (!err) *depth = std::max(*depth, z);
    return err;
  }
};

}  // namespace

AIErr transPointsOnBezier2_WpT(int16_t kind, WarpPointProc procedure, AIPathSegment pair[2], uint8_t check,
                               double width, AIRealPoint offset, uint8_t perspective_f) {
  return refitPiece(WarpMember{{}, kind, procedure, width, offset, perspective_f}, pair, check);
}

AIErr transPointsOnBezier2_WvT(int16_t kind, WavePointProc procedure, AIPathSegment pair[2], uint8_t check,
                               double halfWidth, AIRealPoint offset, double cycle) {
  return refitPiece(WaveMember{{}, kind, procedure, halfWidth, offset, cycle}, pair, check);
}

AIErr transPointsOnBezier2_LnT(int16_t kind, LensPointProc procedure, AIPathSegment pair[2], uint8_t check,
                               AIRealPoint areaSize, double amount, int16_t cycle) {
  return refitPiece(LensMember{{}, kind, procedure, areaSize, amount, cycle}, pair, check);
}

AIErr transPointsOnBezier2_CfT(int16_t kind, CraftPointProc procedure, AIPathSegment pair[2], uint8_t check,
                               double radius, AIRealPoint offset) {
  return refitPiece(CraftMember{{}, kind, procedure, radius, offset}, pair, check);
}

AIErr transPointsOnBezier(const _3DTFilterParams* record, AIPathSegment pair[2], double* depth, uint8_t check) {
  return refitPiece(SpaceMember{{}, record, depth}, pair, check);
}

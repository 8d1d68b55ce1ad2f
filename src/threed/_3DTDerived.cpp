/*
 * Fills the record's derived fields from its stored degrees, ratios and perspective and from the
 * art's bounds. setInnerParms runs the whole chain; the other functions each redo one part of it.
 */
#include "_3DTDerived.h"

#include <cmath>

#include "_3DMath.h"
#include "core/Angles.h"
#include "core/KALDORIX4Globals.h"

void setInnerParms(_3DTFilterParams* record) {
  _3DTFilterParams& r = *record;
  r.x0Rad = radiansFromDegrees(r.x0Rot);
  r.y0Rad = radiansFromDegrees(r.y0Rot);
  r.z0Rad = radiansFromDegrees(r.z0Rot);
  AIReal3DMatrixSetRotateXYZ(&r.rot0Matrix, r.x0Rad, r.y0Rad, r.z0Rad);
  r.xRad = radiansFromDegrees(r.xRot);
  r.yRad = radiansFromDegrees(r.yRot);
  r.zRad = radiansFromDegrees(r.zRot);
  AIReal3DMatrixSetRotateXYZ(&r.rotMatrix, r.xRad, r.yRad, r.zRad);
  // Must come before setupCoreLoc, which reads the bounds stored in the record here.
  setParmsByBounds(record, &g->pathsInfo.bounds);
  setupCoreLoc(record);
}

void setParmsByBounds(_3DTFilterParams* record, const AIRealRect* bounds) {
  _3DTFilterParams& r = *record;
  r.bounds = *bounds;
  getAIRealRectCenter(bounds, &r.center);
  r.width = double(bounds->right) - bounds->left;
  r.height = double(bounds->top) - bounds->bottom;
  r.halfDiagonal = std::hypot(r.center.h - bounds->left, r.center.v - bounds->top);
  r.persDistance = getPersDistance(r.perspective, bounds);
}

// Uses the same 5 % floor as the rotate tool's coreSizes, so an unclamped ratio gives back the
// dragged offset: a height of 2 beside a width of 100 counts as 5, and a ratio of 0.2 gives 1.
void setupCoreLoc(_3DTFilterParams* record) {
  _3DTFilterParams& r = *record;
  double h = double(r.bounds.top) - r.bounds.bottom, w = double(r.bounds.right) - r.bounds.left;
  if (w > h && h < 0.05 * w) h = 0.05 * w;
  if (h > w && w < 0.05 * h) w = 0.05 * h;
  r.coreOffset = {w * r.coreOfstRatioH, h * r.coreOfstRatioV};
}

// Bounds of 300 by 400 have a diagonal of 500, so a perspective of 50 gives 250 / 0.5 = 500.
double getPersDistance(double perspective, const AIRealRect* bounds) {
  const double diagonal = std::hypot(double(bounds->right) - bounds->left, double(bounds->bottom) - bounds->top);
  return divide3D(diagonal * 0.5, perspective * 0.01);
}

void getAIRealRectCenter(const AIRealRect* rect, AIReal2DPoint* centre) {
  *centre = {(double(rect->left) + rect->right) * 0.5, (double(rect->top) + rect->bottom) * 0.5};
}

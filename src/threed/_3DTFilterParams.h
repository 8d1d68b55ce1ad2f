#pragma once
#include <cstdint>

#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// The live 3D path's twelve kinds of shape.
enum _3DTKind : int16_t {
  k3DSimpleRotation = 0,
  k3DTwist,
  k3DArc,
  k3DScrew,
  k3DTwirl,
  k3DWaveHV,
  k3DWaveZ,
  k3DWaveR,
  k3DSphere,
  k3DTorus,
  k3DSpiral,
  k3DCylinder,
};

struct AIReal3DPoint {
  double x;
  double y;
  double z;
};

// Row major, applied to a point as a column vector.
struct AIReal3DMatrix {
  double m[9];
};

// A derived point: the engine computes in double in every build.
struct AIReal2DPoint {
  double h;
  double v;
};

struct _3DTFilterParams;
// Maps one point relative to the core in place; 0 or '!oVf'.
using _3DPointProc KX_NODISCARD = AIErr (*)(const _3DTFilterParams* record, AIReal3DPoint* point);

// Parameter record of the live 3D path: the working record of its panel and
// rotate tool, the local record of a regeneration, and (its stored fields, as
// block text) the data of every live 3D path. Angles stay in degrees and the
// kind values in percent as entered; only the core ratios are fractions.
struct _3DTFilterParams {
  PresetRecordHeader header;
  int16_t whatEffect;     // A: the kind, 0..11 (-1 until a kind is chosen)
  AIReal common1;         // C..F: the kind's values (_3DTUIItems)
  AIReal common2;
  AIReal common3;
  AIReal common4;
  AIReal x0Rot;           // G, H, I: the first rotation, turning the flat art
  AIReal y0Rot;
  AIReal z0Rot;
  AIReal xRot;            // J, K, L: the second rotation, turning the shape
  AIReal yRot;
  AIReal zRot;
  AIReal perspective;     // M: 0 (parallel) .. 100
  int16_t whichRot;       // N: 0 rotation only, 1 the kind's shape too
  uint8_t reserved_f;     // O
  AIReal coreOfstRatioH;  // P: the core's place from the art's centre, in
  AIReal coreOfstRatioV;  //    fractions of its width and height

  // Derived before each run, never stored.
  double specValues[7];  // the kind's set-up values
  double x0Rad, y0Rad, z0Rad;
  double xRad, yRad, zRad;
  double persDistance;
  AIRealRect bounds;
  double halfDiagonal;
  double width;
  double height;
  double scaleH;  // Sphere, Torus and Spiral
  double scaleV;
  AIReal2DPoint center;
  AIReal2DPoint core;        // where the shape, the second rotation and the view turn
  AIReal2DPoint coreOffset;  // the core's offset from the centre (setupCoreLoc)
  AIReal3DMatrix rotMatrix;   // the second rotation
  AIReal3DMatrix rot0Matrix;  // the first rotation
  _3DPointProc pointProc;
};

// The derived fields of the 3D record that do not depend on the kind: the
// rotations in radians and their matrices, and what follows from the bounds.
#pragma once
#include "AITypes.h"
#include "_3DTFilterParams.h"

// Radians and both matrices, then the bounds-dependent fields from the
// globals' paths table bounds.
void setInnerParms(_3DTFilterParams* record);
// The bounds, centre, size, half diagonal and perspective distance.
void setParmsByBounds(_3DTFilterParams* record, const AIRealRect* bounds);
// The core offset from the ratios, a thin art's thin side raised to 5 % of
// its other side.
void setupCoreLoc(_3DTFilterParams* record);
// Half the bounds' diagonal over the perspective fraction: the half diagonal at
// 100 %, the huge value at 0 (a parallel view).
double getPersDistance(double perspective, const AIRealRect* bounds);
void getAIRealRectCenter(const AIRealRect* rect, AIReal2DPoint* centre);

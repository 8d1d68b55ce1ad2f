// What each of the twelve kinds shows, stores by default and accepts. The
// tables are indexed only with kinds 0..11 (kindIndex_3DT).
#pragma once
#include <cstdint>

#include "core/PresetFileNames.h"

// The popup titles, then an end marker (null).
extern const char* const _3DPathTitle[k3DKindCount + 1];

struct _3DTUIItem {
  const char* label;
  const char* unit;
};
// The labels and units beside the four kind values; an empty label marks a
// value the kind does not use. show is 0 for Simple Rotation.
struct _3DTUIRow {
  _3DTUIItem items[4];
  int16_t show;
};
extern const _3DTUIRow _3DTUIItems[k3DKindCount];

// common1..common4, x0Rot, y0Rot, z0Rot, xRot, yRot, zRot, perspective.
constexpr int k3DValueCount = 11;
// The eleven values, then coreOfstRatioH and coreOfstRatioV (fractions).
extern const double _3DDefaultValue[k3DKindCount][k3DValueCount + 2];
extern const double _3DValueMin[k3DKindCount][k3DValueCount];
extern const double _3DValueMax[k3DKindCount][k3DValueCount];

// The core ratios' limits, as fractions (-4000..4000 % in the panel).
constexpr double k3DCoreRatioLimit = 40;

// The kind a table row is taken for: a kind outside 0..11 counts as 0.
int16_t kindIndex_3DT(int16_t kind);

// Transforming art by a matrix. Containers pass the transform to everything
// inside them; plug-in art transforms its edit and result art and is marked
// for an update.
#pragma once
#include "AITypes.h"

#define kAITransformArtSuite "AI Transform Art Suite"

enum AITransformArtOption : int32_t {
  kTransformObjects = 0x0001,  // anchors and handles; the matrix of opaque art
  kTransformFillGradients = 0x0002,
  kTransformFillPatterns = 0x0004,
  kTransformStrokePatterns = 0x0008,
  kScaleLines = 0x0010,  // stroke widths times the line scale
  kTransformStrokeGradients = 0x0400,
};

struct AITransformArtSuite {
  AIErr (*TransformArt)(AIArtHandle art, const AIRealMatrix* matrix, AIReal lineScale, int32_t flags) KX_NODISCARD;
};

// Moving generated copies: a group or compound path moves as one piece, each
// of its leaves transformed by the same matrix (line scale 1).
#pragma once
#include "AIArt.h"
#include "AITransformArt.h"

// The transform options of the rotating generators: objects, the fills' and
// strokes' gradients and patterns.
inline constexpr int32_t kCopyTransformOptions = 0x40F;

// options are the host's transform option bits. A matrix that is not finite
// (offsets worked out past the largest real) answers kBadParameterErr and
// moves nothing (FiniteExtents.h).
[[nodiscard]] AIErr transformLeaves(AIArtHandle art, const AIRealMatrix& matrix, int32_t options);
// Moves the objects only.
[[nodiscard]] AIErr translateArt(AIArtHandle art, AIReal dx, AIReal dy);

// A shift of generated copies, in points.
struct Vector {
  double x = 0;
  double y = 0;
};

// length points along angle (radians), through the host's real math.
Vector polar(double length, double angle);
// Moves the objects by the vector, only when asked.
[[nodiscard]] AIErr moveBy(AIArtHandle art, bool when, const Vector& by);

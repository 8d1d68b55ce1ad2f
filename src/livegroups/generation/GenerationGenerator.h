// Generation's art: a chain of copies of each piece, every copy the previous
// one scaled by a constant ratio and turned by a constant increase, each a
// step further along a heading that turns with it.
#pragma once
#include <vector>

#include "GenerationPGParams.h"
#include "livegroups/common/LiveEffect.h"

// Where copy i of the chain lies against the piece: its offset, turn and size.
struct GenerationCopy {
  double dx;
  double dy;
  double rotation;
  double size;
};

// The chain's copies for a piece of that width, in order. It ends early, at
// the first copy whose size or offset is no longer finite in the build's
// reals (a ratio above 1 over many copies).
std::vector<GenerationCopy> generationChain(const GenerationPGParams& p, double width, double extent);

// record is the object's GenerationPGParams.
[[nodiscard]] AIErr generateGeneration(const GeneratorArt& art, const void* record);

// Trail's art: behind each source, a row of copies from a start point along
// the trail, each scaled and turned a little more and recoloured step by step
// toward the targets, with an opacity ramp.
#pragma once
#include <vector>

#include "TrailPGParams.h"
#include "livegroups/common/LiveEffect.h"

// One entry of the step table: where a copy's start point goes, its sizes,
// its turn and the tint ratio of the copy after it.
struct TrailStep {
  double h, v;
  double hrzSize, vrtSize;
  double rotation;
  double tint;
};

// Entries 0..n for n copies from the start point s: entry 0 is s itself.
// The spacing curve is the working record's stepKind.
void fillTrailSteps(const TrailPGParams& p, int32_t stepKind, AIRealPoint s, TrailStep* table, int16_t n);

// Moves every segment of the path by matrix and, unless geometryOnly, ramps
// its opacity and steps its colours by the copy being made.
[[nodiscard]] AIErr transformPath_Tra(AIArtHandle path, const AIRealMatrix& matrix, bool geometryOnly);

// record is the object's TrailPGParams; its fields are copied into the
// working record, which the colour stepping reads.
[[nodiscard]] AIErr updateTrail(const GeneratorArt& art, const void* record);

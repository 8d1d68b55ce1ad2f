#pragma once
#include "AITypes.h"
#include "core/PresetRecordHeader.h"

// Parameter record of the Shadow live effect: the working record while its
// panel shows, and what each Shadow object stores as its parameter text.
struct ShadowPGParams {
  PresetRecordHeader header;
  AIReal shadowDensity;  // A: shade of the drop copy, 0..1
  AIReal offset;         // B: points, 0..4000
  AIReal angle;          // C: light angle; the shadow falls the opposite way
  AIReal transparency;   // D: of the source, 0..1; above 0 adds the overlap
};

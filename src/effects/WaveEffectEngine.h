// The Wave effect: the Wave tool's driver over every path of the art, for a
// drag across the whole art's bounds.
#pragma once
#include "AIArt.h"
#include "WaveEffectParams.h"

// Fills the drag state from the art's bounds and the record; a kind outside
// 0..4 sets nothing. A host error from the bounds is answered.
[[nodiscard]] AIErr setupWaveBounds(const WaveEffectParams* record, AIArtHandle art);
// The driver over every path for the drag state set up; a kind outside 0..4
// leaves the art.
[[nodiscard]] AIErr waveArtTree(const WaveEffectParams* record, AIArtHandle art);
// A whole run, the tools' drag state kept; *bounds receives the art's bounds.
[[nodiscard]] AIErr runWaveEffect(const WaveEffectParams& record, AIArtHandle art, AIRealRect* bounds);

// The Wave live effect: its working record, the setters its dialog calls and
// the live run.
#pragma once
#include "DistortionEffectCtrlr.h"
#include "WaveEffectParams.h"

class WaveEffectCtrlr : public DistortionEffectCtrlr<WaveEffectParams> {
 public:
  WaveEffectCtrlr();

  // Each stores one value (clamped and written back through the pointer) and
  // previews when Preview is on. The cycle is a count, stored as typed.
  [[nodiscard]] AIErr set_transform(int16_t kind);
  [[nodiscard]] AIErr set_orientation(int16_t orientation);
  [[nodiscard]] AIErr set_cycle(double* count);
  [[nodiscard]] AIErr set_bendRatio(double* percent);
  [[nodiscard]] AIErr set_centerRatio(double* percent);

  // The bounds of the art of the last run, which the dialog's bend range follows.
  AIRealRect lastBounds{};

 protected:
  void runDialog() override;
  [[nodiscard]] AIErr runLiveEngine(AILiveEffectGoMessage* message) override;
};

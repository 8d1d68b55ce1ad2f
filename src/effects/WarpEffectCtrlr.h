// The Warp live effect: its working record, the setters its dialog calls and
// the live run.
#pragma once
#include "DistortionEffectCtrlr.h"
#include "WarpEffectParams.h"

class WarpEffectCtrlr : public DistortionEffectCtrlr<WarpEffectParams> {
 public:
  WarpEffectCtrlr();

  // Each stores one value (percentages clamped and written back through the
  // pointer) and previews when Preview is on.
  [[nodiscard]] AIErr set_transform(int16_t kind);
  [[nodiscard]] AIErr set_orientation(int16_t orientation);
  [[nodiscard]] AIErr set_marginRatio(double* percent);
  [[nodiscard]] AIErr set_bendRatio(double* percent);
  [[nodiscard]] AIErr set_centerRatio(double* percent);
  [[nodiscard]] AIErr set_perspective_f(unsigned char on);

  // The bounds of the art of the last run, which the dialog's bend range follows.
  AIRealRect lastBounds{};

 protected:
  void runDialog() override;
  [[nodiscard]] AIErr runLiveEngine(AILiveEffectGoMessage* message) override;
};

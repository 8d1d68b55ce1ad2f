// The Lens live effect: its working record, the setters its dialog calls, the
// live run and the lens outline shown while the dialog previews.
#pragma once
#include "DistortionEffectCtrlr.h"
#include "LensEffectParams.h"

class LensEffectCtrlr : public DistortionEffectCtrlr<LensEffectParams> {
 public:
  LensEffectCtrlr();

  // Each stores one value (clamped and written back through the pointer or
  // reference) and previews when Preview is on.
  [[nodiscard]] AIErr set_transform(int16_t kind);
  [[nodiscard]] AIErr set_fishEyeAmount(double* percent);
  [[nodiscard]] AIErr set_lupeAmount(double* percent);
  [[nodiscard]] AIErr set_twirlAmount(double* degrees);
  [[nodiscard]] AIErr set_twirlCycle(long& count);
  [[nodiscard]] AIErr set_opticalAmountH(double* percent);
  [[nodiscard]] AIErr set_opticalAmountV(double* percent);
  [[nodiscard]] AIErr set_group_f(unsigned char on);
  [[nodiscard]] AIErr set_centerRatioH(double* percent);
  [[nodiscard]] AIErr set_centerRatioV(double* percent);
  // Both the width and the height ratio.
  [[nodiscard]] AIErr set_sizeRatio(double* percent);
  [[nodiscard]] AIErr set_sizeRatioH(double* percent);
  [[nodiscard]] AIErr set_sizeRatioV(double* percent);
  [[nodiscard]] AIErr set_lensStyle(int16_t style);
  // On: previews, which draws the outline. Off: the outline goes at once.
  [[nodiscard]] AIErr set_showLens_f(unsigned char on);
  // The lens back on the whole bounds: no offset, full size.
  [[nodiscard]] AIErr set_resetArea();

  unsigned char showLens_f = 0;
  AIArtHandle lensArt = nullptr;
  // The lens of the last run, which the outline shows.
  AIRealPoint lensCenter{};
  AIRealPoint lensSize{};

 protected:
  void runDialog() override;
  [[nodiscard]] AIErr runLiveEngine(AILiveEffectGoMessage* message) override;
  void beginEdit(AILiveEffectEditParamMessage* message) override;
  void endPreview() override;

 private:
  // A failed disposal keeps the handle, to be tried again.
  void disposeLensArt();
};

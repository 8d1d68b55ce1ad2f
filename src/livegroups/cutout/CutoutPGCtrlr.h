// The Cutout panel's controller: keeps the working record filled from the
// Cutout preset file while the panel shows and holds every value the panel
// sends to its range.
#pragma once
#include "CutoutPGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class CutoutPGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit CutoutPGCtrlr(CutoutPGParams* record);

  // Percent, 0..100.
  void set_contrast(double* percent);
  // A length with units, 0..4000 points.
  [[nodiscard]] AIErr set_offset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  // Degrees, -180..180.
  void set_angle(double* degrees);
  // 1..1000 bands.
  void set_step(long& count);

  CutoutPGParams* record() const { return fParams; }

 private:
  CutoutPGParams* fParams;
};

// The Shadow panel's controller: keeps the working record filled from the
// Shadow preset file while the panel shows and holds every value the panel
// sends to its range.
#pragma once
#include "ShadowPGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class ShadowPGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit ShadowPGCtrlr(ShadowPGParams* record);

  // Percent, 0..100.
  void set_shadowDensity(double* percent);
  // A length with units, 0..4000 points.
  [[nodiscard]] AIErr set_offset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  // Degrees, -180..180.
  void set_angle(double* degrees);
  // Percent, 0..100.
  void set_transparency(double* percent);

  ShadowPGParams* record() const { return fParams; }

 private:
  ShadowPGParams* fParams;
};

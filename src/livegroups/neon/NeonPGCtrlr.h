// The Neon panel's controller: keeps the working record filled from the Neon
// preset file while the panel shows, holds every value the panel sends to its
// range, and applies, releases, expands and live-updates Neon objects.
#pragma once
#include "NeonPGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class NeonPGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit NeonPGCtrlr(NeonPGParams* record);

  // 1..1000 runs of the colour ramp.
  void set_trackNum(long& count);
  // Percent, -100..100.
  void set_brightness(double* percent);
  // Percent, 0..1000.
  void set_contrast(double* percent);
  // 0..2 automatic counts, 3 the count of set_step.
  void set_stepStyle(short style);
  void set_step(long& count);
  // Percent of the widest stroke, 0..4000.
  void set_offset(double* percent);
  // Degrees, -180..180.
  void set_angle(double* degrees);
  void set_luster_f(unsigned char on);
  // Percent, 0..400.
  void set_lusterRatio(double* percent);
  // Percent, -100..100.
  void set_lusterBrightness(double* percent);
  // Percent, 0..100.
  void set_lusterContrast(double* percent);
  void set_shadow_f(unsigned char on);
  // Percent, 0..100.
  void set_shadow(double* percent);
  void set_shadowReverse_f(unsigned char on);
  // A length with units, 0..4000 points.
  [[nodiscard]] AIErr set_shadowOffset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  // Degrees, -180..180.
  void set_shadowAngle(double* degrees);
  void set_autoStrokeStyle_f(unsigned char on);

  NeonPGParams* record() const { return fParams; }

 private:
  NeonPGParams* fParams;
};

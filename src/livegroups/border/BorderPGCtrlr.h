// The Border panel's controller: keeps the working record filled from the
// Border preset file while the panel shows, holds every value the panel sends
// to its range, and applies, releases, expands and live-updates Border objects.
#pragma once
#include "BorderPGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class BorderPGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit BorderPGCtrlr(BorderPGParams* record);

  // 0 Outside, 1 Inside.
  void set_borderStyle(short style);
  // Percent, -100..100.
  void set_brightness(double* percent);
  void set_brightnessReverse_f(unsigned char on);
  // 0..2 automatic counts, 3 the count of set_step.
  void set_stepStyle(short style);
  void set_step(long& count);
  void set_autoStrokeStyle_f(unsigned char on);
  // Percent of the widest stroke, 0..4000.
  void set_offset(double* percent);
  // Degrees, -180..180.
  void set_angle(double* degrees);
  void set_shadow_f(unsigned char on);
  // Percent, 0..100.
  void set_shadow(double* percent);
  // A length with units, 0..4000 points.
  [[nodiscard]] AIErr set_shadowOffset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  // Degrees, -180..180.
  void set_shadowAngle(double* degrees);

  BorderPGParams* record() const { return fParams; }

 private:
  BorderPGParams* fParams;
};

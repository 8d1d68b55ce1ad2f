// The Galaxy panel's controller: holds every value the panel sends to its
// range and stores it in the working record.
#pragma once
#include "GalaxyPGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class GalaxyPGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit GalaxyPGCtrlr(GalaxyPGParams* record);

  // 1..4000.
  void set_countPerRound(long& count);
  // Degrees, 0..360.
  void set_rndAngle(double* degrees);
  // 1..1000.
  void set_segmentNum(long& count);
  // Degrees, 0..4000.
  void set_segRotRange(double* degrees);
  // Degrees, -4000..4000.
  void set_twistAngle(double* degrees);
  // Degrees, 0..4000.
  void set_twistAngleRange(double* degrees);
  void set_keepAngle_f(unsigned char on);
  // Lengths with units: -4000..4000 points, deviations 0..4000.
  [[nodiscard]] AIErr set_minRadius(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  [[nodiscard]] AIErr set_minRadiusRange(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  void set_crossHairs_f(unsigned char on);
  [[nodiscard]] AIErr set_maxRadius(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  [[nodiscard]] AIErr set_maxRadiusRange(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  // Percent, -4000..4000.
  void set_perspective(double* percent);
  // Percent, 0..1000.
  void set_rndSize(double* percent);
  // 0 Above, 1 Below.
  void set_paintOrder(short order);
  void set_reProRandom_f(unsigned char on);

  GalaxyPGParams* record() const { return fParams; }

 private:
  GalaxyPGParams* fParams;
};

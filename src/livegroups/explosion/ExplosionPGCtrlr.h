// The Explosion panel's controller: holds every value the panel sends to its
// range and stores it in the working record.
#pragma once
#include "ExplosionPGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class ExplosionPGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit ExplosionPGCtrlr(ExplosionPGParams* record);

  // 1..4000.
  void set_copyNum(long& count);
  // Degrees, 0..360.
  void set_rndAngle(double* degrees);
  void set_keepAngle_f(unsigned char on);
  // Lengths with units, -4000..4000 points.
  [[nodiscard]] AIErr set_minRadius(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  [[nodiscard]] AIErr set_radiusRange(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  void set_crossHairs_f(unsigned char on);
  // 0 Decelerate, 1 Uniform, 2 Accelerate.
  void set_stepKind(short kind);
  // Percent, -4000..4000.
  void set_perspective(double* percent);
  // 0 Inward, 1 OutWard, 2 Random.
  void set_transparencyStyle(short style);
  // Percent, 0..100.
  void set_opacity(double* percent);
  void set_reProRandom_f(unsigned char on);

  ExplosionPGParams* record() const { return fParams; }

 private:
  ExplosionPGParams* fParams;
};

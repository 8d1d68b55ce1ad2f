// The Circle panel's controller: holds every value the panel sends to its
// range and stores it in the working record.
#pragma once
#include "CirclePGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class CirclePGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit CirclePGCtrlr(CirclePGParams* record);

  // 2..4000.
  void set_copyNum(long& count);
  void set_keepAngle_f(unsigned char on);
  // row x 3 + column of the datum picker.
  void set_originIndex(short index);
  // Lengths with units, -4000..4000 points.
  [[nodiscard]] AIErr set_hrzOffset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  [[nodiscard]] AIErr set_vrtOffset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  void set_crossHairs_f(unsigned char on);
  // Percent, 1..4000.
  void set_ovalRatio(double* percent);

  CirclePGParams* record() const { return fParams; }

 private:
  CirclePGParams* fParams;
};

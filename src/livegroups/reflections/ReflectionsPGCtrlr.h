// The Reflections panel's controller: holds every value the panel sends to its
// range and stores it in the working record.
#pragma once
#include "ReflectionsPGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class ReflectionsPGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit ReflectionsPGCtrlr(ReflectionsPGParams* record);

  // 0 Horizontal, 1 Vertical, 2 Both H and V, 3 Radial.
  void set_axisStyle(short style);
  // Lengths with units, -1000..1000 points.
  [[nodiscard]] AIErr set_hrzOffset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  [[nodiscard]] AIErr set_vrtOffset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  // 1..4000.
  void set_axisNum(long& count);

  ReflectionsPGParams* record() const { return fParams; }

 private:
  ReflectionsPGParams* fParams;
};

// The Frame panel's controller: keeps the working record filled from the
// Frame preset file while the panel shows, holds every value the panel sends
// to its range, and switches both spacings between fractions of the
// selection's width or height and points.
#pragma once
#include "FramePGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class FramePGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit FramePGCtrlr(FramePGParams* record);

  // 1..1000 copies a side.
  void set_hrzCopy(long& count);
  void set_vrtCopy(long& count);
  void set_keepAngle_f(unsigned char on);
  void set_cornerArrange_f(unsigned char on);
  // values (sides space h, corner space v) come in the units of the style
  // being left and go back converted by the selection's width
  // (counterclockwise) or height (clockwise); -1 when the selection gives
  // nothing to measure (the style switched, the values as they were).
  [[nodiscard]] AIErr set_moveStyleAndConvert(short style, AIRealPoint* values, unsigned char* changed);
  // Percent, 0..4000.
  void set_moveRelative(double* percent);
  void set_cornerMoveRelative(double* percent);
  // Lengths with units, 0..1000 points.
  [[nodiscard]] AIErr set_moveAbsolute(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  [[nodiscard]] AIErr set_cornerMoveAbsolute(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  // Percent, -100..100.
  void set_styleRatio(double* percent);
  // 0 Clockwise, 1 Counterclockwise; any other value keeps the cycling.
  void set_roundStyle(short style);
  // 0 each copy above the earlier ones, 1 below.
  void set_paintOrder(short order);

  FramePGParams* record() const { return fParams; }

 private:
  FramePGParams* fParams;
};

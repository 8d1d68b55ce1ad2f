// The Generation panel's controller: keeps the working record filled from the
// Generation preset file while the panel shows, holds every value the panel
// sends to its range, and switches the spacing between a fraction of the
// selection's width and points.
#pragma once
#include "GenerationPGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class GenerationPGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit GenerationPGCtrlr(GenerationPGParams* record);

  // 2..1000 copies.
  void set_copyNum(long& count);
  // spacing comes in the units of the style being left and goes back
  // converted; -1 when the selection gives nothing to measure (the style
  // switched, the spacing as it was).
  [[nodiscard]] AIErr set_moveStyleAndConvert(short style, double* spacing, unsigned char* changed);
  // Percent of the width, -1000..1000.
  void set_moveRelative(double* percent);
  // A length with units, -1000..1000 points.
  [[nodiscard]] AIErr set_moveAbsolute(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  // Percent, -1000..1000.
  void set_sizeRatio(double* percent);
  // Degrees, -180..180.
  void set_angle(double* degrees);
  // Degrees, -3600..3600.
  void set_rotRatio(double* degrees);
  // 0 Above, 1 Below.
  void set_paintOrder(short order);

  GenerationPGParams* record() const { return fParams; }

 private:
  GenerationPGParams* fParams;
};

// The Tiling panel's controller: keeps the working record filled from the
// Tiling preset file while the panel shows, holds every value the panel sends
// to its range, and switches the gaps between fractions of the selection's
// width and height and points. Tiling records no action.
#pragma once
#include "TilingPGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class TilingPGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit TilingPGCtrlr(TilingPGParams* record);

  // 1..1000 columns and rows.
  void set_hrzCopy(long& count);
  void set_vrtCopy(long& count);
  // Percent of the pitch, -1000..1000.
  void set_offset(double* percent);
  // 0 rows shifted horizontally, 1 columns vertically.
  void set_offsetDir(short direction);
  void set_offsetAddition_f(unsigned char on);
  void set_offset_f(unsigned char on);
  void set_scaling_f(unsigned char on);
  void set_checker_f(unsigned char on);
  void set_reProRandom_f(unsigned char on);
  void set_clippingMask_f(unsigned char on);
  void set_resizeMove_f(unsigned char on);
  void set_hrzPosRnd_f(unsigned char on);
  void set_vrtPosRnd_f(unsigned char on);
  void set_hrzSizeRnd_f(unsigned char on);
  void set_vrtSizeRnd_f(unsigned char on);
  void set_angleRnd_f(unsigned char on);
  void set_hrzLastSize_f(unsigned char on);
  void set_vrtLastSize_f(unsigned char on);
  void set_hrzLastRot_f(unsigned char on);
  void set_vrtLastRot_f(unsigned char on);
  // Percent, -1000..1000; the minimum is then kept at most the maximum, the
  // maximum at least the minimum.
  void set_scaleMin(double* percent);
  void set_scaleMax(double* percent);
  // Percent of the width or height, -1000..1000.
  void set_hrzMoveRelative(double* percent);
  void set_vrtMoveRelative(double* percent);
  // Lengths with units, -1000..1000 points.
  [[nodiscard]] AIErr set_hrzMoveAbsolute(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  [[nodiscard]] AIErr set_vrtMoveAbsolute(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  // Percent, 0..100.
  void set_hrzPosRnd(double* percent);
  void set_vrtPosRnd(double* percent);
  void set_hrzSizeRnd(double* percent);
  void set_vrtSizeRnd(double* percent);
  // Degrees, 0..180.
  void set_angleRnd(double* degrees);
  // 0 each later copy above, 1 below.
  void set_paintOrder(short order);
  void set_paintOrderV(short order);
  // Percent, -1000..1000.
  void set_hrzLastSize(double* percent);
  void set_vrtLastSize(double* percent);
  // Degrees, -3600..3600.
  void set_hrzLastRot(double* degrees);
  void set_vrtLastRot(double* degrees);
  // values (horizontal h, vertical v) come in the units of the style being
  // left and go back converted by the selection's width and height; -1 when
  // the selection gives nothing to measure (the style switched, the values
  // as they were).
  [[nodiscard]] AIErr set_moveStyleAndConvert(short style, AIRealPoint* values, unsigned char* changed);

  TilingPGParams* record() const { return fParams; }

 private:
  TilingPGParams* fParams;
};

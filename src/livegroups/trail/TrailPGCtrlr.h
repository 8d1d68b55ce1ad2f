// The Trail panel's controller: keeps the working record filled from the
// Trail preset file while the panel shows, holds every value the panel sends
// to its range, keeps the two vectors with their angles and lengths, and
// carries out the two colour menus. Trail records no action.
#pragma once
#include "TrailPGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class TrailPGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit TrailPGCtrlr(TrailPGParams* record);

  // 0 on top, 1 below; another value keeps the stacking there is.
  void set_paintOrder(short order);
  // Percent, 0..100.
  void set_startTint(double* percent);
  // 1..1000 copies.
  void set_step(long& count);
  // 0 bunched at the start, 1 even, 2 bunched at the end.
  void set_stepKind(short kind);
  void set_endTint(double* percent);
  void set_opacity(double* percent);
  // Degrees, -32768..32768.
  void set_angle(double* degrees);
  // Percent, -32768..32767: both sizes, or one.
  void set_size(double* percent);
  void set_hrzSize(double* percent);
  void set_vrtSize(double* percent);
  // Degrees, -180..180, and lengths with units, 0..32768 points; each
  // recomputes its vector.
  void set_centerAngle(double* degrees);
  [[nodiscard]] AIErr set_centerLen(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  void set_offsetAngle(double* degrees);
  [[nodiscard]] AIErr set_offsetLen(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  void set_crossHairs_f(unsigned char on);

  // The start tint, in percent, that suits count copies: 100 for none.
  static double calcStartTintByStep(double count);
  // One choice of the colour menus (see setupToColor_Tra); true when the
  // targets changed, an error shown to the person. It applies nothing: the
  // panel does with live update on.
  bool setupToColor(int kind, unsigned char option);

  TrailPGParams* record() const { return fParams; }

 private:
  void setDirection(double* degrees, AIReal& field);
  [[nodiscard]] AIErr setTrailLength(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown,
                       AIReal& field);

  TrailPGParams* fParams;
};

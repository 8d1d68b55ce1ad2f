// The Emboss panel's controller: keeps the working record filled from the
// Emboss preset file while the panel shows and holds every value the panel
// sends to its range.
#pragma once
#include "EmbossPGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class EmbossPGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit EmbossPGCtrlr(EmbossPGParams* record);

  // 0 Normal, 1 Highlight Only, 2 Shadow Only.
  void set_embossStyle(short style);
  // Percent, 0..100.
  void set_contrast(double* percent);
  // A length with units, 0..4000 points.
  [[nodiscard]] AIErr set_offset(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  // Degrees, -180..180.
  void set_angle(double* degrees);
  void set_reverseEmobss_f(unsigned char on);
  // 1..1000 copies of each kind.
  void set_step(long& count);

  EmbossPGParams* record() const { return fParams; }

 private:
  EmbossPGParams* fParams;
};

// The symbol path panel's controller: keeps the working record filled from
// the symbol path's preset file while the panel shows, holds every value the
// panel sends to its range, picks the fade colour, and applies the symbols
// chosen in the Symbols panel, asking before it replaces those of selected
// symbol paths.
#pragma once
#include "AIColor.h"
#include "MetaBrushPGParams.h"
#include "livegroups/common/LiveEffectPGCtrlr.h"

class MetaBrushPGCtrlr : public LiveEffectPGCtrlr {
 public:
  explicit MetaBrushPGCtrlr(MetaBrushPGParams* record);

  // Collects the chosen symbols; with any, asks before replacing those of
  // selected symbol paths, then wraps the selection. A failure undoes what
  // the command changed and is answered.
  [[nodiscard]] AIErr applyPG() override;
  // The copies of the last arrangement, appended as a decimal number.
  [[nodiscard]] AIErr getCurrentValuesInfo(ai::UnicodeString& text) override;

  // Choices and switches are kept as they come.
  void set_dragStyle(short style);
  void set_stackStyle(short style);
  void set_fadeKind(short kind);
  void set_transparencyPath_f(unsigned char on);
  void set_transparency_f(unsigned char on);
  void set_fadeColorSW_f(unsigned char on);
  void set_constantSpace_f(unsigned char on);
  // Lets the pattern alert show once more.
  void set_expandedSymbol_f(unsigned char on);
  void set_adjustTerminal(short fitting);
  void set_inStrokeWidth_f(unsigned char on);
  void set_stroke_f(unsigned char on);
  void set_sizeForm(short form);
  void set_reProRandom_f(unsigned char on);
  void set_colorKind(short kind);
  void set_colorFill_f(unsigned char on);
  void set_colorStroke_f(unsigned char on);
  // Counts: 1..32767 copies to fade over, a cycle of 2..32767.
  void set_fadeCount(long& count);
  void set_cycleCount(long& count);
  // Percent: spacing 0..1000, scale, offsets, sizes, shears and distortions
  // -4000..4000, the random ratio and colour ranges 0..100.
  void set_spacePercent(double* percent);
  void set_scale(double* percent);
  void set_offsetH(double* percent);
  void set_offsetV(double* percent);
  void set_sizeH(double* percent);
  void set_sizeV(double* percent);
  void set_shearH(double* percent);
  void set_shearV(double* percent);
  void set_distortH(double* percent);
  void set_distortV(double* percent);
  void set_randRatio(double* percent);
  // Degrees, -180..180.
  void set_angle(double* degrees);
  void set_rotate(double* degrees);
  void set_shiftAngle(double* degrees);
  // Text with units, 1..1000 points; shown gets the kept width as ruler text.
  [[nodiscard]] AIErr set_baseWidth(const ai::UnicodeString& text, unsigned int precision, ai::UnicodeString& shown);
  // Flag index = kind x 11 + item, source index = item; an index outside the
  // record's array stores nothing.
  void set_commonYuragi_f(short index, unsigned char on);
  void set_commonYuragi_select(short index, short source);
  // Index 0..3 cyan, magenta, yellow, black; 0..2 red, green, blue; any other
  // index stores nothing.
  void set_rndFourColor(double* percent, short index);
  void set_rndThreeColor(double* percent, short index);
  void set_rndGrayColor(double* percent);
  // The host's colour picker on the fade colour, in the document's colour
  // model; 1 when a colour was picked and kept. option takes no part.
  int set_fadeColor(AIColor* color, unsigned char option);
  // The picker on *color with the document's colour kind; 1 and *color set
  // when a colour was picked, else 0 and *color unchanged.
  static int pickupFadeColor(AIColor* color, unsigned char usePicker);

  MetaBrushPGParams* record() const { return fParams; }

 private:
  void keepChoice(short value, int16_t& field);
  void keepSwitch(unsigned char value, uint8_t& field);
  void keepPercent(double* percent, RealRange range, AIReal& field);

  MetaBrushPGParams* fParams;
};

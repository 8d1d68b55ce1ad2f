// The Fractalize effect and filter: its working record, the setters its
// dialog calls, the filter flow and the live run.
#pragma once
#include "EffectCtrlr.h"
#include "FractalFilterParams.h"
#include "tools/common/ToolRecordLimits.h"

class FractalizeEffectCtrlr : public EffectCtrlr {
 public:
  FractalizeEffectCtrlr();
  ~FractalizeEffectCtrlr() override;

  AIErr getFilterParameters(AIFilterMessage* message) override;
  AIErr goFilter(AIFilterMessage* message) override;

  // Each stores one value (reals clamped and written back through the
  // pointer) and previews when Preview is on.
  AIErr set_fracGenerator(int16_t index);
  AIErr set_reverseH_f(unsigned char on);
  AIErr set_reverseV_f(unsigned char on);
  AIErr set_fracGenHeight(double* percent);
  AIErr set_fracLevel(int16_t index);
  AIErr set_fracDensity(double* perInch);
  AIErr set_fracUneven_f(unsigned char on);
  AIErr set_fracUneven(double* percent);
  AIErr set_fracUnevenUnit(int16_t unit);
  AIErr set_fracUnevenGenerator_f(unsigned char on);
  AIErr set_constantSize_f(unsigned char on);
  AIErr set_gapSpaceRatio(double* percent);
  AIErr set_shiftGapRatio(double* percent);
  // Previews with a new seed.
  AIErr set_newSequence();

  FractalFilterParams* record;
  FractalFilterParams backupParams{};

 protected:
  const EffectKeys* effectKeys() const override;
  const char* locationPrefix() const override;
  size_t recordSize() const override;
  void setLocalDefaults(void* record) const override;
  AIErr readDictionary(AIDictionaryRef dictionary, void* record) const override;
  AIErr writeDictionary(AIDictionaryRef dictionary, const void* record) const override;
  void backupRecord() override { backupParams = *record; }
  void restoreRecord() override { *record = backupParams; }
  void runDialog() override;
  AIErr runLiveEngine(AILiveEffectGoMessage* message) override;
  void beginEdit(AILiveEffectEditParamMessage* message) override;
  void endEdit() override;
  void beginPreview(unsigned char keepSeed) override;
  AIErr previewFilter() override;
  void endPreview() override;

 private:
  AIErr changed();
  AIErr store(uint8_t& field, unsigned char on);
  AIErr store(AIReal& field, double* value, RealRange range);
};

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

  [[nodiscard]] AIErr getFilterParameters(AIFilterMessage* message) override;
  [[nodiscard]] AIErr goFilter(AIFilterMessage* message) override;

  // Each stores one value (reals clamped and written back through the
  // pointer) and previews when Preview is on.
  [[nodiscard]] AIErr set_fracGenerator(int16_t index);
  [[nodiscard]] AIErr set_reverseH_f(unsigned char on);
  [[nodiscard]] AIErr set_reverseV_f(unsigned char on);
  [[nodiscard]] AIErr set_fracGenHeight(double* percent);
  [[nodiscard]] AIErr set_fracLevel(int16_t index);
  [[nodiscard]] AIErr set_fracDensity(double* perInch);
  [[nodiscard]] AIErr set_fracUneven_f(unsigned char on);
  [[nodiscard]] AIErr set_fracUneven(double* percent);
  [[nodiscard]] AIErr set_fracUnevenUnit(int16_t unit);
  [[nodiscard]] AIErr set_fracUnevenGenerator_f(unsigned char on);
  [[nodiscard]] AIErr set_constantSize_f(unsigned char on);
  [[nodiscard]] AIErr set_gapSpaceRatio(double* percent);
  [[nodiscard]] AIErr set_shiftGapRatio(double* percent);
  // Previews with a new seed.
  [[nodiscard]] AIErr set_newSequence();

  FractalFilterParams* record;
  FractalFilterParams backupParams{};
  // The seed before the dialog drew its own: a cancelled dialog puts it back
  // with the record, so that what was not accepted is no Last Setting either.
  int32_t seedBeforeDialog = 0;

 protected:
  const EffectKeys* effectKeys() const override;
  const char* locationPrefix() const override;
  size_t recordSize() const override;
  void setLocalDefaults(void* record) const override;
  [[nodiscard]] AIErr readDictionary(AIDictionaryRef dictionary, void* record) const override;
  [[nodiscard]] AIErr writeDictionary(AIDictionaryRef dictionary, const void* record) const override;
  void backupRecord() override { backupParams = *record; }
  void restoreRecord() override;
  void runDialog() override;
  [[nodiscard]] AIErr runLiveEngine(AILiveEffectGoMessage* message) override;
  void beginEdit(AILiveEffectEditParamMessage* message) override;
  void endEdit() override;
  void beginPreview(unsigned char keepSeed) override;
  [[nodiscard]] AIErr previewFilter() override;
  void endPreview() override;

 private:
  [[nodiscard]] AIErr changed();
  [[nodiscard]] AIErr store(uint8_t& field, unsigned char on);
  [[nodiscard]] AIErr store(AIReal& field, double* value, RealRange range);
};

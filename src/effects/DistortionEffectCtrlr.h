// What the Warp, Wave and Lens effect controllers share: a working record in
// the globals, read from and written to the instance's dictionary through the
// effect's table of keys, its backup for Cancel, and the setters' store and
// preview step. The setters take typed values (percent, counts), clamp them in
// place and store them in the record's units.
#pragma once
#include <cstdio>

#include "DistortionEffectLimits.h"
#include "EffectCtrlr.h"
#include "EffectDictionary.h"
#include "core/KALDORIX4Plugin.h"
#include "core/PresetData.h"
#include "core/PresetFileNames.h"
#include "core/RecordSetUp.h"

template <class Record>
class DistortionEffectCtrlr : public EffectCtrlr {
 public:
  using SetupDefaults KX_NODISCARD = AIErr (*)(SPPluginRef, void*);

  ~DistortionEffectCtrlr() override { keepLastSetting(gPlugin->GetPluginRef(), record); }

  Record* record;
  Record backupParams{};

 protected:
  DistortionEffectCtrlr(Record* working, const Record& runDefaults, PresetFileIndex file, SetupDefaults setup,
                        const EffectKeys& keys, const char* prefix)
      : record(working), runDefaults_(runDefaults), keys_(keys), prefix_(prefix) {
    std::snprintf(record->header.fileName, sizeof record->header.fileName, "%s", gPresetFileName[file]);
    setUpRecord(setup, static_cast<void*>(record));
    params = record;
    parmsPtr = record;
  }

  const EffectKeys* effectKeys() const override { return &keys_; }
  const char* locationPrefix() const override { return prefix_; }
  size_t recordSize() const override { return sizeof(Record); }
  void setLocalDefaults(void* r) const override { *static_cast<Record*>(r) = runDefaults_; }
  [[nodiscard]] AIErr readDictionary(AIDictionaryRef d, void* r) const override { return readInto(d, *static_cast<Record*>(r)); }
  [[nodiscard]] AIErr writeDictionary(AIDictionaryRef d, const void* r) const override { return writeEffectDictionary(d, keys_.keys, r); }
  void backupRecord() override { backupParams = *record; }
  void restoreRecord() override { *record = backupParams; }

  // A dictionary's values over the record's, held to the setters' ranges.
  [[nodiscard]] AIErr readInto(AIDictionaryRef d, Record& r) const {
    const AIErr err = readEffectDictionary(d, keys_.keys, &r);
    holdToRanges(r);
    return err;
  }
  // A run's record: the built-in values under the dictionary's.
  [[nodiscard]] AIErr readLocal(AIDictionaryRef d, Record& r) const {
    r = runDefaults_;
    return readInto(d, r);
  }

  [[nodiscard]] AIErr changed() {
    if (preview_f) return PreviewEffect(1);
    return kNoErr;
  }
  // A percent clamped to the fractions' range, shown as kept, stored / 100.
  [[nodiscard]] AIErr storePercent(AIReal& field, double* percent, RealRange fractions) {
    const RealRange typed = percentOf(fractions);
    *percent = clamped(*percent, typed);
    field = AIReal(*percent / 100);
    return changed();
  }
  [[nodiscard]] AIErr storeValue(AIReal& field, double* value, RealRange range) {
    *value = clamped(*value, range);
    field = AIReal(*value);
    return changed();
  }
  [[nodiscard]] AIErr storeFlag(uint8_t& field, unsigned char on) {
    field = on != 0;
    return changed();
  }
  // A kind or style outside its table is not stored.
  [[nodiscard]] AIErr storeChoice(int32_t& field, int16_t value, int32_t count) {
    if (value >= 0 && value < count) field = value;
    return changed();
  }

 private:
  const Record& runDefaults_;
  const EffectKeys& keys_;
  const char* prefix_;
};

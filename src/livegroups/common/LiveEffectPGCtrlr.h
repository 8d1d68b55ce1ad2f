// What every live effect's controller shares: the preset file named in its
// working record, the view shown in the live-effect panel, the record kept as
// the Last Setting when the controller goes, and the four commands on the
// selected objects of its effect. An effect's controller adds its setters.
#pragma once
#include "AIArt.h"
#include "AITypes.h"
#include "core/KALDORIX4Indices.h"
#include "core/PGCtrlr.h"
#include "core/PresetRecordHeader.h"
#include "core/RecordSetUp.h"

class LiveEffectPGCtrlr : public PGCtrlr {
 public:
  // storeAction records the working record while the host records; null for
  // the effects without an action.
  using StoreAction KX_NODISCARD = AIErr (*)(SPPluginRef);

  // Writes the preset file's name into the record's header.
  LiveEffectPGCtrlr(PGTitleIndex effect, PresetRecordHeader& header, const char* presetFile, StoreAction storeAction);
  // Takes the view out of the panel and keeps the working record as the Last Setting.
  ~LiveEffectPGCtrlr() override;

  [[nodiscard]] AIErr parmsFromPGArt(ArtObject* art) override;
  // Releases the selected objects of the effect, applies it to the selection
  // and records the action. The first error ends the command and is answered.
  [[nodiscard]] AIErr applyPG() override;
  [[nodiscard]] AIErr releasePG() override;
  [[nodiscard]] AIErr expandPG() override;
  [[nodiscard]] AIErr updatePG() override;

 protected:
  // Fills the working record through the effect's set-up (setUpRecord: a
  // failure is shown, the record left at the effect's defaults), keeps it as
  // the base's record and shows the view.
  template <class Record>
  void startupEffect(Record* record, AIErr (*setUp)(SPPluginRef, Record*), KALDORIX5_PGViewController* view) {
    setUpRecord(setUp, record);
    showEffect(record, view);
  }

 private:
  // Once the working record is filled: keeps it as the base's record and shows the view.
  void showEffect(void* record, KALDORIX5_PGViewController* view);

  PGTitleIndex effect_;
  StoreAction storeAction_;
};

// The live-effect panel's maker of an effect's controller.
template <class Ctrlr, class Record>
PGCtrlr* makeLiveEffectPGCtrlr(void* record) {
  return new Ctrlr(static_cast<Record*>(record));
}

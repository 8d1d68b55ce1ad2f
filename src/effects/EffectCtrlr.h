// Base of the four effect controllers. The flows every effect follows (the
// dialog run, the live-effect edit, the preview, the live run, interpolation,
// the preset popup) are written here once; each effect brings its record,
// dictionary keys, neutral values and engine through the hooks below. An
// effect whose hooks are not filled in yet answers kNotAvailableErr.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "AIDictionary.h"
#include "AITypes.h"
#include "core/KALDORIX4Ctrlr.h"
#include "core/cQVRUIUtils.h"

struct AIFilterMessage;
struct AILiveEffectEditParamMessage;
struct AILiveEffectGoMessage;
struct AILiveEffectInterpParamMessage;

// How interpolation treats one dictionary key.
enum class EffectKeyKind : uint8_t {
  real,       // start x t + end x (1 - t)
  integer,    // the start's
  boolean,    // the start's
  booleanOr,  // start OR end
};

struct EffectKey {
  const char* key;
  EffectKeyKind kind;
  bool hasNeutral;  // a strength: the missing side takes the neutral value
  double neutral;
  // Where the value lives in the effect's record (AIReal, int32_t, or uint8_t
  // for a switch): the table reads and writes it, and interpolates records.
  size_t offset = 0;
};

struct EffectKeys {
  const char* firstKey;  // a dictionary without it holds no parameters
  std::span<const EffectKey> keys;
  // Warp, Wave, Lens: a new instance checks the selection's groups, and
  // interpolating between two kinds fades the start instead.
  bool warpFamily;
};

class EffectCtrlr : public KALDORIX4DialogCtrlr {
 public:
  ~EffectCtrlr() override = default;

  // Reads the dialog's place, runs the dialog, stores the place; answers
  // non-zero when it was cancelled.
  [[nodiscard]] virtual AIErr ShowDialog();
  [[nodiscard]] virtual AIErr PreviewEffect(unsigned char keepSeed);
  [[nodiscard]] virtual AIErr getFilterParameters(AIFilterMessage* message);
  [[nodiscard]] virtual AIErr getEffectParameters(AILiveEffectEditParamMessage* message);
  [[nodiscard]] virtual AIErr goFilter(AIFilterMessage* message);
  [[nodiscard]] virtual AIErr goLiveEffect(AILiveEffectGoMessage* message);
  [[nodiscard]] virtual AIErr liveEffectInterpolate(AILiveEffectInterpParamMessage* message);
  void callbackLoadPresetData(short presetIndex) override;

  // Previews at once when switched on; answers the preview's error.
  [[nodiscard]] AIErr set_preview_f(unsigned char on);
  [[nodiscard]] AIErr updatePresetMenu();
  // The preset popup's choice: 0 default, 2 the preset window, the last the
  // About window, 4 and up the user presets; separators do nothing.
  [[nodiscard]] AIErr presetMenuHandler(long itemCount, long index);
  // Whether a new instance may be applied: asks when the selection spans more
  // than one group or compound path.
  bool checkSameGroupOrCompoundPath();

  unsigned char liveEffect_f = 0;
  void* parmsPtr = nullptr;
  void* pb = nullptr;  // the message being handled
  _t_ADMPoint location{0, 0};
  unsigned char preview_f = 0;
  int32_t lastResult = 0;

 protected:
  virtual const EffectKeys* effectKeys() const { return nullptr; }
  virtual const char* locationPrefix() const { return nullptr; }
  // A record of the effect (the working one or a local one) from a dictionary,
  // by the effect's reading rules (fallbacks, the compatibility alert,
  // ranges), and into one. A local record starts from the values a run uses
  // for a key the dictionary lacks. The first error of the writes is answered.
  virtual size_t recordSize() const { return 0; }
  virtual void setLocalDefaults(void*) const {}
  [[nodiscard]] virtual AIErr readDictionary(AIDictionaryRef, void*) const { return kNoErr; }
  [[nodiscard]] virtual AIErr writeDictionary(AIDictionaryRef, const void*) const { return kNoErr; }
  virtual void backupRecord() {}
  virtual void restoreRecord() {}
  // Constructs the effect's dialog wrapper, which runs the dialog and sets result.
  virtual void runDialog() {}
  // The engine on the message's art with the message's parameters.
  [[nodiscard]] virtual AIErr runLiveEngine(AILiveEffectGoMessage*) { return kNotAvailableErr; }
  // What an effect does around the common steps of the edit flow and preview.
  virtual void beginEdit(AILiveEffectEditParamMessage*) {}
  virtual void endEdit() {}
  virtual void beginPreview(unsigned char) {}
  [[nodiscard]] virtual AIErr previewFilter() { return kNotAvailableErr; }
  virtual void endPreview() {}

  bool available() const { return effectKeys() != nullptr; }
};

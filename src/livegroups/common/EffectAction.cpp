/*
 * Carries a live effect's action through registering, recording and playback, with the
 * EffectAction supplying the names, keys and conversions. Registering and recording each create a
 * host object, fill it, pass it on and give it back, and the first error ends the sequence. Held
 * owns that object, so early returns release it too.
 */
#include "EffectAction.h"

#include "AIErrors.h"
#include "core/KALDORIX4Globals.h"
#include "framework/Suites.h"

namespace {

// A type or value of the action manager, given back to the host whatever
// became of the call that needed it.
template <typename Ref>
class Held {
 public:
  explicit Held(AIErr (*dispose)(Ref)) : dispose_(dispose) {}
  // Reached with a reference still held only when dispose() was not called, as on an early return;
  // the host's answer is then dropped.
  ~Held() {
    if (ref_) ignoreError(dispose_(ref_), DropReason::nobodyToAnswer);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  Ref* out() { return &ref_; }
  Ref get() const { return ref_; }
  // Gives it back now, with the host's answer.
  AIErr dispose() {
    // The member is cleared before the host call, so the destructor cannot give the same reference
    // back a second time.
    Ref ref = ref_;
    ref_ = nullptr;
    return dispose_(ref);
  }

 private:
  AIErr (*dispose_)(Ref) KX_NODISCARD;
  Ref ref_ = nullptr;
};

}  // namespace

AIErr registerEffectAction(const EffectAction& action, SPInterfaceMessage* message) {
  if (!sAIActionManager) return kNoErr;
  Held<AIActionParamTypeRef> type(sAIActionManager->DeleteActionParamType);
  if (AIErr err = sAIActionManager->NewActionParamType(type.out())) return err;
  if (!message || !message->d.self || !type.get()) return kNoErr;
  for (const ActionKey& key : action.keys) {
    // A negative label must not be used as an index into texts; such a key is registered with an
    // empty text and a 0 flag.
    const bool shown = key.label >= 0;
    if (AIErr err = sAIActionManager->SetTypeKey(type.get(), key.key, shown ? action.texts[key.label] : "", key.type,
                                                 shown ? 1 : 0))
      return err;
  }
  // The event is registered with the address of this slot in the globals, which outlasts the call
  // as a local would not.
  int16_t& userData = g->actionCodes[action.code];
  userData = action.code;
  if (AIErr err = sAIActionManager->RegisterActionEvent(action.eventName, action.texts[0], 1, 0, nullptr,
                                                        message->d.self, &userData, type.get()))
    return err;
  return type.dispose();
}

AIErr storeEffectAction(const EffectAction& action) {
  if (!sAIActionManager || !sAIActionManager->InRecordMode()) return kNoErr;
  Held<AIActionParamValueRef> value(sAIActionManager->DeleteActionParamValue);
  if (AIErr err = sAIActionManager->NewActionParamValue(value.out())) return err;
  if (AIErr err = action.store(value.get())) return err;
  if (AIErr err = sAIActionManager->RecordActionEvent(action.eventName, kDialogNone, value.get())) return err;
  return value.dispose();
}

AIErr playEffectAction(const EffectAction& action, DoActionMessage* message) {
  if (!message || !message->param) return kBadParameterErr;
  if (AIErr err = action.read(message->param)) return err;
  // Runs only after read has succeeded, so a failed read leaves the selected objects as they were;
  // apply then uses the values just read.
  if (AIErr err = action.release(0)) return err;
  return action.apply();
}

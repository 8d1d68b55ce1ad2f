// What every live effect with a recorded action shares: its event registered
// at start-up with its typed, labelled keys, the working record recorded as
// the event's values when the effect is applied from its panel while the host
// records, and a played-back event written into the working record and
// applied to the selection. Each effect describes its action in one
// EffectAction and converts its own keys.
#pragma once
#include <span>

#include "AIActionManager.h"
#include "SPMessages.h"
#include "core/KALDORIX4Indices.h"

struct ActionKey {
  ActionParamKeyID key;
  ActionParamTypeID type;
  // Index of the label in the effect's texts; -1 for a key the host does not list.
  int label;
};

struct EffectAction {
  const char* eventName;
  ActionCode code;
  // Entry 0 is the title, then the labels, then the names of recorded choices.
  const char* const* texts;
  std::span<const ActionKey> keys;
  // Sets the keys from the working record.
  AIErr (*store)(AIActionParamValueRef value) KX_NODISCARD;
  // Reads the keys into the working record, each held to its setter's range;
  // the first error that ends the playback is answered.
  AIErr (*read)(AIActionParamValueRef value) KX_NODISCARD;
  AIErr (*release)(int flag) KX_NODISCARD;
  AIErr (*apply)() KX_NODISCARD;
};

// Without the host's action manager nothing is registered and 0 answered.
[[nodiscard]] AIErr registerEffectAction(const EffectAction& action, SPInterfaceMessage* message);
// Records the working record while the host records; otherwise 0.
[[nodiscard]] AIErr storeEffectAction(const EffectAction& action);
// Reads the event's values; when they could all be read, releases the
// selected objects of the effect and applies it anew. The document is left
// alone on a read error; that error, or the first of the release and the
// apply, is answered.
[[nodiscard]] AIErr playEffectAction(const EffectAction& action, DoActionMessage* message);

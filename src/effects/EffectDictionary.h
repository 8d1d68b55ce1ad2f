// An effect's parameters in its live-effect dictionary, read and written
// through its table of keys: each key's value at its offset in the record.
#pragma once
#include <span>

#include "AIDictionary.h"
#include "EffectCtrlr.h"

// A read's error, a missing key not counted: it leaves its field.
inline AIErr unlessMissing(AIErr err) { return err == kNoSuchKeyErr ? kNoErr : err; }
// Whether the dictionary holds the key; a look-up that fails is answered, so
// a failure is never taken for a dictionary without the effect's settings.
AIErr findEffectKey(AIDictionaryRef dictionary, const char* key, bool* known);
// Every key of the table the dictionary holds; a missing one leaves its field,
// a read that fails is answered.
AIErr readEffectDictionary(AIDictionaryRef dictionary, std::span<const EffectKey> keys, void* record);
// The first error of the writes is answered.
AIErr writeEffectDictionary(AIDictionaryRef dictionary, std::span<const EffectKey> keys, const void* record);

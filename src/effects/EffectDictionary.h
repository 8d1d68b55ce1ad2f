// An effect's parameters in its live-effect dictionary, read and written
// through its table of keys: each key's value at its offset in the record.
#pragma once
#include <span>

#include "AIDictionary.h"
#include "EffectCtrlr.h"

// Every key of the table the dictionary holds; a missing one leaves its field.
void readEffectDictionary(AIDictionaryRef dictionary, std::span<const EffectKey> keys, void* record);
void writeEffectDictionary(AIDictionaryRef dictionary, std::span<const EffectKey> keys, const void* record);

// An effect's parameters in its live-effect dictionary, read and written
// through its table of keys (each key's value at its offset in the record),
// and records interpolated by the same table.
#pragma once
#include <span>

#include "AIDictionary.h"
#include "EffectCtrlr.h"

// A read's error, a missing key not counted: it leaves its field.
[[nodiscard]] inline AIErr unlessMissing(AIErr err) { return err == kNoSuchKeyErr ? kNoErr : err; }
// Whether the dictionary holds the key; a look-up that fails is answered, so
// a failure is never taken for a dictionary without the effect's settings.
[[nodiscard]] AIErr findEffectKey(AIDictionaryRef dictionary, const char* key, bool* known);
// Every key of the table the dictionary holds; a missing one leaves its field,
// a read that fails is answered.
[[nodiscard]] AIErr readEffectDictionary(AIDictionaryRef dictionary, std::span<const EffectKey> keys, void* record);
// The first error of the writes is answered.
[[nodiscard]] AIErr writeEffectDictionary(AIDictionaryRef dictionary, std::span<const EffectKey> keys, const void* record);

// The strengths of a record set to their neutral values.
void neutraliseEffectRecord(std::span<const EffectKey> keys, void* record);
// Whether two records have the same kind (the effect's first key).
bool sameEffectKind(const EffectKeys& keys, const void* a, const void* b);
// Into start: each real start x t + end x (1 - t), each start-OR-end switch
// either's; the rest stays the start's.
void interpolateEffectRecords(std::span<const EffectKey> keys, void* start, const void* end, double t);

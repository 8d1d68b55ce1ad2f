/*
 * Moves an effect's parameters between a dictionary and its plain record by walking one table,
 * whose rows name the key, the value's kind and its offset. Reading passes over missing keys,
 * while writing stops at the first error. The remaining functions work on records alone: they
 * compare kinds, set strengths to neutral and blend two records into the start one.
 */
#include "EffectDictionary.h"

#include <cstdint>
#include <cstring>

#include "framework/Suites.h"

namespace {

// T must match the row's kind (AIReal, int32_t, or uint8_t for a switch) and the offset must
// belong to this record type; nothing checks either.
template <class T>
T* at(void* record, size_t offset) {
  return reinterpret_cast<T*>(static_cast<char*>(record) + offset);
}
template <class T>
T valueAt(const void* record, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
  return value;
}

}  // namespace

AIErr findEffectKey(AIDictionaryRef d, const char* key, bool* known) {
  int32_t type = 0;
  // Asking for the type finds an entry of any type. On a failure known is false too, so the
  // returned error has to be looked at first.
  const AIErr err = sAIDictionary->GetEntryType(d, key, &type);
  *known = err == kNoErr;
  return unlessMissing(err);
}

AIErr readEffectDictionary(AIDictionaryRef d, std::span<const EffectKey> keys, void* record) {
  for (const EffectKey& k : keys) {
    AIErr err = kNoErr;
    switch (k.kind) {
      case EffectKeyKind::real:
        err = sAIDictionary->GetRealEntry(d, k.key, at<AIReal>(record, k.offset));
        break;
      case EffectKeyKind::integer:
        err = sAIDictionary->GetIntegerEntry(d, k.key, at<int32_t>(record, k.offset));
        break;
      case EffectKeyKind::boolean:
      case EffectKeyKind::booleanOr: {
        ASBoolean on = false;
        err = sAIDictionary->GetBooleanEntry(d, k.key, &on);
        if (err == kNoErr) *at<uint8_t>(record, k.offset) = on ? 1 : 0;
        break;
      }
    }
    // Rows before the failing one have already been written into the record, which is then only
    // partly read.
    if (unlessMissing(err)) return err;
  }
  return kNoErr;
}

AIErr writeEffectDictionary(AIDictionaryRef d, std::span<const EffectKey> keys, const void* record) {
  for (const EffectKey& k : keys) {
    AIErr err = kNoErr;
    switch (k.kind) {
      case EffectKeyKind::real:
        err = sAIDictionary->SetRealEntry(d, k.key, valueAt<AIReal>(record, k.offset));
        break;
      case EffectKeyKind::integer:
        err = sAIDictionary->SetIntegerEntry(d, k.key, valueAt<int32_t>(record, k.offset));
        break;
      case EffectKeyKind::boolean:
      case EffectKeyKind::booleanOr:
        err = sAIDictionary->SetBooleanEntry(d, k.key, valueAt<uint8_t>(record, k.offset) != 0);
        break;
    }
    if (err) return err;
  }
  return kNoErr;
}

void neutraliseEffectRecord(std::span<const EffectKey> keys, void* record) {
  for (const EffectKey& k : keys)
    if (k.hasNeutral) *at<AIReal>(record, k.offset) = AIReal(k.neutral);
}

// The first key's row must be an integer one. It is found by name because it may stand anywhere in
// the table; without such a row the kinds count as the same.
bool sameEffectKind(const EffectKeys& keys, const void* a, const void* b) {
  for (const EffectKey& k : keys.keys)
    if (std::strcmp(k.key, keys.firstKey) == 0) return valueAt<int32_t>(a, k.offset) == valueAt<int32_t>(b, k.offset);
  return true;
}

void interpolateEffectRecords(std::span<const EffectKey> keys, void* start, const void* end, double t) {
  for (const EffectKey& k : keys) {
    if (k.kind == EffectKeyKind::real) {
      AIReal& value = *at<AIReal>(start, k.offset);
      // With start 10, end 20 and t 0.25 this gives 2.5 + 15 = 17.5; t = 1 keeps the start.
      value = AIReal(double(value) * t + double(valueAt<AIReal>(end, k.offset)) * (1 - t));
    } else if (k.kind == EffectKeyKind::booleanOr) {
      uint8_t& on = *at<uint8_t>(start, k.offset);
      on = on || valueAt<uint8_t>(end, k.offset) ? 1 : 0;
    }
  }
}

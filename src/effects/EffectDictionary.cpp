#include "EffectDictionary.h"

#include <cstdint>
#include <cstring>

#include "framework/Suites.h"

namespace {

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

void readEffectDictionary(AIDictionaryRef d, std::span<const EffectKey> keys, void* record) {
  for (const EffectKey& k : keys) {
    switch (k.kind) {
      case EffectKeyKind::real:
        sAIDictionary->GetRealEntry(d, k.key, at<AIReal>(record, k.offset));
        break;
      case EffectKeyKind::integer:
        sAIDictionary->GetIntegerEntry(d, k.key, at<int32_t>(record, k.offset));
        break;
      case EffectKeyKind::boolean:
      case EffectKeyKind::booleanOr: {
        ASBoolean on = false;
        if (sAIDictionary->GetBooleanEntry(d, k.key, &on) == kNoErr) *at<uint8_t>(record, k.offset) = on ? 1 : 0;
        break;
      }
    }
  }
}

void writeEffectDictionary(AIDictionaryRef d, std::span<const EffectKey> keys, const void* record) {
  for (const EffectKey& k : keys) {
    switch (k.kind) {
      case EffectKeyKind::real:
        sAIDictionary->SetRealEntry(d, k.key, valueAt<AIReal>(record, k.offset));
        break;
      case EffectKeyKind::integer:
        sAIDictionary->SetIntegerEntry(d, k.key, valueAt<int32_t>(record, k.offset));
        break;
      case EffectKeyKind::boolean:
      case EffectKeyKind::booleanOr:
        sAIDictionary->SetBooleanEntry(d, k.key, valueAt<uint8_t>(record, k.offset) != 0);
        break;
    }
  }
}

// Dictionaries of typed entries under text keys: the art's own dictionary
// (saved, copied and undone with the art) and free dictionaries such as live
// effect parameters. Dictionary and entry references are counted: every
// reference handed out is released by its receiver.
#pragma once
#include <cstddef>

#include "AIErrors.h"

#define kAIDictionarySuite "AI Dictionary Suite"

typedef struct _t_AIDictionary* AIDictionaryRef;
typedef struct _t_AIEntry* AIEntryRef;

constexpr AIErr kNoSuchKeyErr = kx_fourcc("KEY?");
constexpr AIErr kEntryTypeErr = kx_fourcc("ETY?");  // the entry is of another type

enum AIEntryType : int32_t {
  kUnknownEntry = 0,
  kIntegerEntry = 1,
  kBooleanEntry = 2,
  kRealEntry = 3,
  kStringEntry = 4,
  kPointEntry = 5,
  kArtEntry = 6,     // refers to art in the document
  kSymbolEntry = 7,  // refers to one of the document's symbols
};

struct AIDictionarySuite {
  AIErr (*CreateDictionary)(AIDictionaryRef* dictionary) KX_NODISCARD;
  AIErr (*AddRef)(AIDictionaryRef dictionary) KX_NODISCARD;
  AIErr (*Release)(AIDictionaryRef dictionary) KX_NODISCARD;
  ASBoolean (*IsKnown)(AIDictionaryRef dictionary, const char* key);
  AIErr (*Size)(AIDictionaryRef dictionary, int32_t* count) KX_NODISCARD;
  // Keys in their text order.
  AIErr (*GetNthKey)(AIDictionaryRef dictionary, int32_t n, char* key, size_t capacity) KX_NODISCARD;
  AIErr (*GetEntryType)(AIDictionaryRef dictionary, const char* key, int32_t* type) KX_NODISCARD;
  AIErr (*DeleteEntry)(AIDictionaryRef dictionary, const char* key) KX_NODISCARD;

  AIErr (*GetIntegerEntry)(AIDictionaryRef dictionary, const char* key, int32_t* value) KX_NODISCARD;
  AIErr (*SetIntegerEntry)(AIDictionaryRef dictionary, const char* key, int32_t value) KX_NODISCARD;
  AIErr (*GetBooleanEntry)(AIDictionaryRef dictionary, const char* key, ASBoolean* value) KX_NODISCARD;
  AIErr (*SetBooleanEntry)(AIDictionaryRef dictionary, const char* key, ASBoolean value) KX_NODISCARD;
  AIErr (*GetRealEntry)(AIDictionaryRef dictionary, const char* key, AIReal* value) KX_NODISCARD;
  AIErr (*SetRealEntry)(AIDictionaryRef dictionary, const char* key, AIReal value) KX_NODISCARD;
  // kOutputTooShortErr when the text and its terminator do not fit.
  AIErr (*GetStringEntry)(AIDictionaryRef dictionary, const char* key, char* value, size_t capacity) KX_NODISCARD;
  AIErr (*SetStringEntry)(AIDictionaryRef dictionary, const char* key, const char* value) KX_NODISCARD;
  AIErr (*GetPointEntry)(AIDictionaryRef dictionary, const char* key, AIRealPoint* value) KX_NODISCARD;
  AIErr (*SetPointEntry)(AIDictionaryRef dictionary, const char* key, const AIRealPoint* value) KX_NODISCARD;
  AIErr (*GetArtEntry)(AIDictionaryRef dictionary, const char* key, AIArtHandle* value) KX_NODISCARD;
  AIErr (*SetArtEntry)(AIDictionaryRef dictionary, const char* key, AIArtHandle value) KX_NODISCARD;

  // Entries as values: Get hands out a new reference; Set stores the entry's
  // value (the caller keeps its reference).
  AIErr (*Get)(AIDictionaryRef dictionary, const char* key, AIEntryRef* entry) KX_NODISCARD;
  AIErr (*Set)(AIDictionaryRef dictionary, const char* key, AIEntryRef entry) KX_NODISCARD;
  AIErr (*EntryAddRef)(AIEntryRef entry) KX_NODISCARD;
  AIErr (*EntryRelease)(AIEntryRef entry) KX_NODISCARD;
  AIErr (*EntryGetType)(AIEntryRef entry, int32_t* type) KX_NODISCARD;
  AIErr (*EntryFromInteger)(int32_t value, AIEntryRef* entry) KX_NODISCARD;
  AIErr (*EntryToInteger)(AIEntryRef entry, int32_t* value) KX_NODISCARD;
  AIErr (*EntryFromReal)(AIReal value, AIEntryRef* entry) KX_NODISCARD;
  AIErr (*EntryToReal)(AIEntryRef entry, AIReal* value) KX_NODISCARD;
  AIErr (*EntryFromArt)(AIArtHandle art, AIEntryRef* entry) KX_NODISCARD;
  AIErr (*EntryToArt)(AIEntryRef entry, AIArtHandle* art) KX_NODISCARD;
  // Like every entry made here, a new reference the caller releases.
  AIErr (*EntryFromSymbol)(AISymbolHandle symbol, AIEntryRef* entry) KX_NODISCARD;
  AIErr (*EntryToSymbol)(AIEntryRef entry, AISymbolHandle* symbol) KX_NODISCARD;
};

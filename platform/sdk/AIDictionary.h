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
  AIErr (*CreateDictionary)(AIDictionaryRef* dictionary);
  AIErr (*AddRef)(AIDictionaryRef dictionary);
  AIErr (*Release)(AIDictionaryRef dictionary);
  ASBoolean (*IsKnown)(AIDictionaryRef dictionary, const char* key);
  AIErr (*Size)(AIDictionaryRef dictionary, int32_t* count);
  // Keys in their text order.
  AIErr (*GetNthKey)(AIDictionaryRef dictionary, int32_t n, char* key, size_t capacity);
  AIErr (*GetEntryType)(AIDictionaryRef dictionary, const char* key, int32_t* type);
  AIErr (*DeleteEntry)(AIDictionaryRef dictionary, const char* key);

  AIErr (*GetIntegerEntry)(AIDictionaryRef dictionary, const char* key, int32_t* value);
  AIErr (*SetIntegerEntry)(AIDictionaryRef dictionary, const char* key, int32_t value);
  AIErr (*GetBooleanEntry)(AIDictionaryRef dictionary, const char* key, ASBoolean* value);
  AIErr (*SetBooleanEntry)(AIDictionaryRef dictionary, const char* key, ASBoolean value);
  AIErr (*GetRealEntry)(AIDictionaryRef dictionary, const char* key, AIReal* value);
  AIErr (*SetRealEntry)(AIDictionaryRef dictionary, const char* key, AIReal value);
  // kOutputTooShortErr when the text and its terminator do not fit.
  AIErr (*GetStringEntry)(AIDictionaryRef dictionary, const char* key, char* value, size_t capacity);
  AIErr (*SetStringEntry)(AIDictionaryRef dictionary, const char* key, const char* value);
  AIErr (*GetPointEntry)(AIDictionaryRef dictionary, const char* key, AIRealPoint* value);
  AIErr (*SetPointEntry)(AIDictionaryRef dictionary, const char* key, const AIRealPoint* value);
  AIErr (*GetArtEntry)(AIDictionaryRef dictionary, const char* key, AIArtHandle* value);
  AIErr (*SetArtEntry)(AIDictionaryRef dictionary, const char* key, AIArtHandle value);

  // Entries as values: Get hands out a new reference; Set stores the entry's
  // value (the caller keeps its reference).
  AIErr (*Get)(AIDictionaryRef dictionary, const char* key, AIEntryRef* entry);
  AIErr (*Set)(AIDictionaryRef dictionary, const char* key, AIEntryRef entry);
  AIErr (*EntryAddRef)(AIEntryRef entry);
  AIErr (*EntryRelease)(AIEntryRef entry);
  AIErr (*EntryGetType)(AIEntryRef entry, int32_t* type);
  AIErr (*EntryFromInteger)(int32_t value, AIEntryRef* entry);
  AIErr (*EntryToInteger)(AIEntryRef entry, int32_t* value);
  AIErr (*EntryFromReal)(AIReal value, AIEntryRef* entry);
  AIErr (*EntryToReal)(AIEntryRef entry, AIReal* value);
  AIErr (*EntryFromArt)(AIArtHandle art, AIEntryRef* entry);
  AIErr (*EntryToArt)(AIEntryRef entry, AIArtHandle* art);
  // Like every entry made here, a new reference the caller releases.
  AIErr (*EntryFromSymbol)(AISymbolHandle symbol, AIEntryRef* entry);
  AIErr (*EntryToSymbol)(AIEntryRef entry, AISymbolHandle* symbol);
};

/*
 * Stores and reads typed values under string keys, in dictionaries that belong to art or stand
 * free, and manages separate refs for single entries. A call on a dictionary goes from the table
 * through getValue, setValue or a lambda to withDictionary, which finds the storage and picks read
 * or write access. Entry refs take a shorter path: they are looked up in the host's dictionaries()
 * and need no dictionary. Reading asks for the exact type that was stored, with no conversion
 * between types.
 */
#include "../SuiteSupport.h"
#include "AIErrors.h"
#include "DocumentSuites.h"
#include "document/Finite.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::Dictionary;
using doc::Document;
using doc::EntryValue;

// Runs f on the dictionary behind ref: read as it is, or written (an art's
// dictionary is then recorded for undo first).
template <bool write, typename F>
[[nodiscard]] AIErr withDictionary(const char* call, AIDictionaryRef ref, F&& f) {
  // The thread is checked before any host state is looked up.
  if (!Host::onHostThread()) [[unlikely]] Host::callOffHostThread(call);
  Host* h = Host::current();
  if (!h) return kCantHappenErr;
  // The ref is looked up on every call, so one that the host does not know ends as a bad
  // parameter.
  DictionaryRefs::Ref* r = h->dictionaries().find(ref);
  if (!r) return kBadParameterErr;
  // A ref to an art's dictionary holds only the art handle. Resolving it again through withArt
  // means that disposed art gives an error here.
  if (r->art)
    return withArt(call, r->art, [&](Document& d, ArtId id) -> AIErr {
      // The choice is made at compile time because the two branches pass different types: the
      // write branch passes a dictionary that f can change, the read branch the one stored in the
      // node. Reading through the write branch would record undo for nothing.
      if constexpr (write)
        return f(d.editDictionary(id));
      else
        return f(d.node(id).dictionary);
    });
  // A free dictionary does not pass through withArt, so failures() is asked here.
  if (AIErr err = h->failures().take(call)) return err;
  // This copy of the shared pointer keeps the dictionary alive until f returns, even if the ref is
  // released meanwhile.
  std::shared_ptr<Dictionary> free = r->free;
  // Adding a key or a string can run out of memory. The exception is turned into an error code
  // here so that it does not reach the caller of the suite.
  try {
    return f(*free);
  } catch (const std::bad_alloc&) {
    return kOutOfMemoryErr;
  }
}

// Gives f the dictionary without recording undo, so f must take it as const.
template <typename F>
[[nodiscard]] AIErr readDictionary(const char* call, AIDictionaryRef ref, F&& f) {
  return withDictionary<false>(call, ref, std::forward<F>(f));
}

// For calls that change entries. On an art's dictionary, undo is recorded before f runs.
template <typename F>
[[nodiscard]] AIErr writeDictionary(const char* call, AIDictionaryRef ref, F&& f) {
  return withDictionary<true>(call, ref, std::forward<F>(f));
}

// T must be the very type that EntryValue holds for the given type code, since std::get throws on
// a mismatch. *value is written only on success.
template <typename T>
[[nodiscard]] AIErr getValue(const char* call, AIDictionaryRef ref, const char* key, int32_t type, T* value) {
  if (!key || !value) return kBadParameterErr;
  return readDictionary(call, ref, [&](const Dictionary& dict) {
    auto it = dict.find(key);
    if (it == dict.end()) return kNoSuchKeyErr;
    // A key that exists with another type has its own error: asking for an integer under a key
    // that holds a real gives kEntryTypeErr, not kNoSuchKeyErr.
    if (it->second.type != type) return kEntryTypeErr;
    *value = std::get<T>(it->second.value);
    return kNoErr;
  });
}

// The value is checked before the dictionary is opened, so a real that is not finite changes
// nothing and records no undo.
[[nodiscard]] AIErr setValue(const char* call, AIDictionaryRef ref, const char* key, EntryValue value) {
  if (!key || !doc::finite(value)) return kBadParameterErr;
  return writeDictionary(call, ref, [&](Dictionary& dict) {
    // Adds the key or replaces its entry. The new value brings its own type, so an integer entry
    // may become a string entry.
    dict[key] = std::move(value);
    return kNoErr;
  });
}

// The counterpart of getValue for an entry ref. An unknown ref is a bad parameter, and a known one
// with another type gives kEntryTypeErr.
template <typename T>
[[nodiscard]] AIErr entryValue(AIEntryRef entry, int32_t type, T* value) {
  if (!value) return kBadParameterErr;
  const EntryValue* e = host().dictionaries().entry(entry);
  if (!e) return kBadParameterErr;
  if (e->type != type) return kEntryTypeErr;
  *value = std::get<T>(e->value);
  return kNoErr;
}

[[nodiscard]] AIErr newEntry(EntryValue value, AIEntryRef* entry) {
  // Both checks come before the entry is made. An entry created with no place to put its ref could
  // not be released.
  if (!entry || !doc::finite(value)) return kBadParameterErr;
  *entry = host().dictionaries().newEntry(std::move(value));
  return kNoErr;
}

}  // namespace

extern const AIDictionarySuite kDictionarySuite = {
    [](AIDictionaryRef* dictionary) {
      // Checked before creation, because a dictionary whose ref is lost could not be released.
      if (!dictionary) return kBadParameterErr;
      *dictionary = host().dictionaries().createFree();
      return kNoErr;
    },
    [](AIDictionaryRef dictionary) { return host().dictionaries().addRef(dictionary); },
    [](AIDictionaryRef dictionary) { return host().dictionaries().release(dictionary); },
    [](AIDictionaryRef dictionary, const char* key) -> ASBoolean {
      // Starts as false, which is also the answer for a null key and for a dictionary that cannot
      // be read.
      bool known = false;
      // A dictionary it cannot read knows no key: the answer has no room for the error.
      if (key)
        ignoreError(readDictionary("IsKnown", dictionary,
                                   [&](const Dictionary& dict) {
                                     known = dict.count(key) != 0;
                                     return kNoErr;
                                   }),
                    DropReason::nobodyToAnswer);
      return known;
    },
    [](AIDictionaryRef dictionary, int32_t* count) {
      if (!count) return kBadParameterErr;
      return readDictionary("Size", dictionary, [&](const Dictionary& dict) {
        *count = static_cast<int32_t>(dict.size());
        return kNoErr;
      });
    },
    [](AIDictionaryRef dictionary, int32_t n, char* key, size_t capacity) {
      return readDictionary("GetNthKey", dictionary, [&](const Dictionary& dict) {
        // n counts from 0 in the dictionary's own order, so three entries allow 0 to 2. The
        // negative test must come first, because a negative n would turn into a huge size_t.
        if (n < 0 || size_t(n) >= dict.size()) return kBadParameterErr;
        return copyOut(std::next(dict.begin(), n)->first, key, capacity);
      });
    },
    [](AIDictionaryRef dictionary, const char* key, int32_t* type) {
      if (!key || !type) return kBadParameterErr;
      return readDictionary("GetEntryType", dictionary, [&](const Dictionary& dict) {
        auto it = dict.find(key);
        if (it == dict.end()) return kNoSuchKeyErr;
        *type = it->second.type;
        return kNoErr;
      });
    },
    [](AIDictionaryRef dictionary, const char* key) {
      if (!key) return kBadParameterErr;
      // erase returns the number of entries removed, so 0 means that the key was not there.
      return writeDictionary("DeleteEntry", dictionary,
                             [&](Dictionary& dict) { return dict.erase(key) ? kNoErr : kNoSuchKeyErr; });
    },
    [](AIDictionaryRef d, const char* key, int32_t* value) {
      return getValue("GetIntegerEntry", d, key, kIntegerEntry, value);
    },
    [](AIDictionaryRef d, const char* key, int32_t value) {
      return setValue("SetIntegerEntry", d, key, EntryValue::integer(value));
    },
    [](AIDictionaryRef d, const char* key, ASBoolean* value) {
      // The entry holds a bool, which std::get must be asked for by that type, so the value passes
      // through a local. A null value is handed on as null, which makes getValue fail and keeps
      // the assignment below from running.
      bool b = false;
      AIErr err = getValue("GetBooleanEntry", d, key, kBooleanEntry, value ? &b : nullptr);
      if (!err) *value = b;
      return err;
    },
    [](AIDictionaryRef d, const char* key, ASBoolean value) {
      return setValue("SetBooleanEntry", d, key, EntryValue::boolean(value != 0));
    },
    [](AIDictionaryRef d, const char* key, AIReal* value) {
      return getValue("GetRealEntry", d, key, kRealEntry, value);
    },
    [](AIDictionaryRef d, const char* key, AIReal value) {
      return setValue("SetRealEntry", d, key, EntryValue::real(value));
    },
    [](AIDictionaryRef d, const char* key, char* value, size_t capacity) {
      // Copied out of the dictionary first. The caller's buffer is touched only once the key and
      // the type have proved right.
      std::string text;
      AIErr err = getValue("GetStringEntry", d, key, kStringEntry, &text);
      return err ? err : copyOut(text, value, capacity);
    },
    [](AIDictionaryRef d, const char* key, const char* value) {
      if (!value) return kBadParameterErr;
      return setValue("SetStringEntry", d, key, EntryValue::string(value));
    },
    [](AIDictionaryRef d, const char* key, AIRealPoint* value) {
      return getValue("GetPointEntry", d, key, kPointEntry, value);
    },
    [](AIDictionaryRef d, const char* key, const AIRealPoint* value) {
      if (!value) return kBadParameterErr;
      return setValue("SetPointEntry", d, key, EntryValue::point(*value));
    },
    [](AIDictionaryRef d, const char* key, AIArtHandle* value) {
      return getValue("GetArtEntry", d, key, kArtEntry, value);
    },
    [](AIDictionaryRef d, const char* key, AIArtHandle value) {
      return setValue("SetArtEntry", d, key, EntryValue::art(value));
    },
    [](AIDictionaryRef d, const char* key, AIEntryRef* entry) {
      // *entry is set to null before the lookup, so a missing key never leaves an old ref behind.
      if (!key || !entry) return kBadParameterErr;
      *entry = nullptr;
      return readDictionary("Get", d, [&](const Dictionary& dict) {
        auto it = dict.find(key);
        if (it == dict.end()) return kNoSuchKeyErr;
        *entry = host().dictionaries().newEntry(it->second);
        return kNoErr;
      });
    },
    [](AIDictionaryRef d, const char* key, AIEntryRef entry) {
      // setValue takes its value by copy, so the dictionary gets its own and does not depend on
      // the entry ref afterwards. The key is checked there too.
      const EntryValue* e = host().dictionaries().entry(entry);
      if (!e) return kBadParameterErr;
      return setValue("Set", d, key, *e);
    },
    [](AIEntryRef entry) { return host().dictionaries().addRefEntry(entry); },
    [](AIEntryRef entry) { return host().dictionaries().releaseEntry(entry); },
    [](AIEntryRef entry, int32_t* type) {
      if (!type) return kBadParameterErr;
      const EntryValue* e = host().dictionaries().entry(entry);
      if (!e) return kBadParameterErr;
      *type = e->type;
      return kNoErr;
    },
    [](int32_t value, AIEntryRef* entry) { return newEntry(EntryValue::integer(value), entry); },
    [](AIEntryRef entry, int32_t* value) { return entryValue(entry, kIntegerEntry, value); },
    [](AIReal value, AIEntryRef* entry) { return newEntry(EntryValue::real(value), entry); },
    [](AIEntryRef entry, AIReal* value) { return entryValue(entry, kRealEntry, value); },
    [](AIArtHandle art, AIEntryRef* entry) { return newEntry(EntryValue::art(art), entry); },
    [](AIEntryRef entry, AIArtHandle* value) { return entryValue(entry, kArtEntry, value); },
    [](AISymbolHandle symbol, AIEntryRef* entry) {
      // A null symbol is refused here, whereas the art entry above passes its handle on without
      // such a check.
      if (!symbol) return kBadParameterErr;
      return newEntry(EntryValue::symbol(symbol), entry);
    },
    [](AIEntryRef entry, AISymbolHandle* value) { return entryValue(entry, kSymbolEntry, value); },
};

}  // namespace kxhost

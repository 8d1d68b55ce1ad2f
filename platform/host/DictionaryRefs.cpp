/*
 * Keeps reference counts for dictionaries and entries in two maps keyed by number. The handles
 * given out are those numbers cast to pointer types, so they must be looked up here and never
 * dereferenced. Both maps draw from one counter, so a dictionary and an entry never share a
 * number.
 */
#include "DictionaryRefs.h"

#include "AIErrors.h"

namespace kxhost {
namespace {

template <typename Handle>
Handle handleOf(uint64_t id) {
  return reinterpret_cast<Handle>(static_cast<uintptr_t>(id));
}

template <typename Handle>
uint64_t idOf(Handle handle) {
  return reinterpret_cast<uintptr_t>(handle);
}

}  // namespace

AIDictionaryRef DictionaryRefs::createFree() {
  uint64_t id = nextId();
  // The count starts at 1 for the caller, who must release it once.
  refs_[id] = Ref{std::make_shared<doc::Dictionary>(), nullptr, 1};
  return handleOf<AIDictionaryRef>(id);
}

AIDictionaryRef DictionaryRefs::forArt(AIArtHandle art) {
  uint64_t id = nextId();
  // Only the art handle is stored; no dictionary is created.
  refs_[id] = Ref{nullptr, art, 1};
  return handleOf<AIDictionaryRef>(id);
}

// The pointer stays valid while other references come and go, but not after this one is erased.
DictionaryRefs::Ref* DictionaryRefs::find(AIDictionaryRef ref) {
  auto it = refs_.find(idOf(ref));
  return it == refs_.end() ? nullptr : &it->second;
}

AIErr DictionaryRefs::addRef(AIDictionaryRef ref) {
  Ref* r = find(ref);
  if (!r) return kBadParameterErr;
  ++r->count;
  return kNoErr;
}

AIErr DictionaryRefs::release(AIDictionaryRef ref) {
  Ref* r = find(ref);
  if (!r) return kBadParameterErr;
  // After the erase, r dangles.
  if (--r->count == 0) refs_.erase(idOf(ref));
  return kNoErr;
}

AIEntryRef DictionaryRefs::newEntry(doc::EntryValue value) {
  uint64_t id = nextId();
  entries_[id] = Entry{std::move(value), 1};
  return handleOf<AIEntryRef>(id);
}

const doc::EntryValue* DictionaryRefs::entry(AIEntryRef ref) const {
  auto it = entries_.find(idOf(ref));
  return it == entries_.end() ? nullptr : &it->second.value;
}

AIErr DictionaryRefs::addRefEntry(AIEntryRef ref) {
  auto it = entries_.find(idOf(ref));
  if (it == entries_.end()) return kBadParameterErr;
  ++it->second.count;
  return kNoErr;
}

AIErr DictionaryRefs::releaseEntry(AIEntryRef ref) {
  auto it = entries_.find(idOf(ref));
  if (it == entries_.end()) return kBadParameterErr;
  if (--it->second.count == 0) entries_.erase(it);
  return kNoErr;
}

// next_ is kept, so handles from before the clearing remain unknown.
void DictionaryRefs::clear() {
  refs_.clear();
  entries_.clear();
}

}  // namespace kxhost

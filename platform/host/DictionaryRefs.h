// The references the dictionary suite hands out: counted references to the
// dictionary of an art object or to a free dictionary, and counted entries.
// Ids are never used twice, so a released reference is always recognised.
#pragma once
#include <map>
#include <memory>

#include "document/DictionaryValue.h"

namespace kxhost {

class DictionaryRefs {
 public:
  struct Ref {
    std::shared_ptr<doc::Dictionary> free;  // set for a free dictionary
    AIArtHandle art = nullptr;              // set for an art's dictionary
    int32_t count = 1;
  };

  AIDictionaryRef createFree();
  AIDictionaryRef forArt(AIArtHandle art);
  Ref* find(AIDictionaryRef ref);
  [[nodiscard]] AIErr addRef(AIDictionaryRef ref);
  [[nodiscard]] AIErr release(AIDictionaryRef ref);

  AIEntryRef newEntry(doc::EntryValue value);
  const doc::EntryValue* entry(AIEntryRef ref) const;
  [[nodiscard]] AIErr addRefEntry(AIEntryRef ref);
  [[nodiscard]] AIErr releaseEntry(AIEntryRef ref);

  // References not yet released, of dictionaries and of entries.
  size_t liveCount() const { return refs_.size() + entries_.size(); }
  void clear();

 private:
  struct Entry {
    doc::EntryValue value;
    int32_t count = 1;
  };
  uint64_t nextId() { return next_++; }

  std::map<uint64_t, Ref> refs_;
  std::map<uint64_t, Entry> entries_;
  uint64_t next_ = 1;
};

}  // namespace kxhost

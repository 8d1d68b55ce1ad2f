// An art object's dictionary, shared copy-on-write with its duplicates like
// the object's other aspects, and read as the map it holds.
#pragma once
#include <string>
#include <utility>

#include "CopyOnWrite.h"
#include "DictionaryValue.h"

namespace kxhost::doc {

class ArtDictionary {
 public:
  ArtDictionary() = default;
  // Implicit, so that undo puts a saved dictionary back by assigning it.
  ArtDictionary(Dictionary entries) : shared_(std::move(entries)) {}

  operator const Dictionary&() const { return *shared_; }
  const Dictionary& operator*() const { return *shared_; }
  bool empty() const { return shared_->empty(); }
  size_t size() const { return shared_->size(); }
  Dictionary::const_iterator begin() const { return shared_->begin(); }
  Dictionary::const_iterator end() const { return shared_->end(); }
  Dictionary::const_iterator find(const std::string& key) const { return shared_->find(key); }
  const EntryValue& at(const std::string& key) const { return shared_->at(key); }

  // The entries to change, of this object's own.
  Dictionary& edit() { return shared_.edit(); }
  const CopyOnWrite<Dictionary>& shared() const { return shared_; }

 private:
  CopyOnWrite<Dictionary> shared_;
};

}  // namespace kxhost::doc

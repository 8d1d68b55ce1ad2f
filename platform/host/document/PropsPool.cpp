#include "PropsPool.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

#include "RecordFields.h"

namespace kxhost::doc {
namespace {

// The least number of entries of the pool's table (a power of two).
constexpr size_t kPropsPoolLeastSize = 1024;

template <typename T>
std::string_view bytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof(T)};
}

template <typename T>
std::string_view bytesOf(const std::vector<T>& values) {
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

bool poolable(const ArtProps& p) {
  return p.tags.empty() && p.liveEffects.empty() && !p.plugin.pluginGroup && p.plugin.bytes.empty();
}

// Identical to the bit: whatever is read of one is what the other gives.
// Every field of the properties is compared here, by its field list.
template <typename T>
bool identicalField(const T& a, const T& b) {
  const auto identicalOf = [](const auto& x, const auto& y) { return identicalField(x, y); };
  if constexpr (std::is_trivially_copyable_v<T>)
    return bytesOf(a) == bytesOf(b);
  else if constexpr (HasFieldList<T>)
    return everyFieldSame(a, b, identicalOf);
  else if constexpr (IsVector<T>::value) {
    if constexpr (std::is_trivially_copyable_v<typename T::value_type>)
      return bytesOf(a) == bytesOf(b);
    else
      return std::equal(a.begin(), a.end(), b.begin(), b.end(), identicalOf);
  }
  else if constexpr (std::is_same_v<T, Dictionary>)
    return a.empty() && b.empty();  // pooled values hold no live effects
  else
    return a == b;
}

bool identical(const ArtProps& a, const ArtProps& b) { return identicalField(a, b); }

template <typename T>
uint64_t mixedIn(uint64_t h, const T& value) {
  static_assert(sizeof(T) <= sizeof(uint64_t));
  uint64_t word = 0;
  std::memcpy(&word, &value, sizeof(T));
  return (h ^ word) * 0x9E3779B97F4A7C15ull;
}

uint64_t mixedIn(uint64_t h, const AIColor& color) {
  h = mixedIn(h, color.kind);
  // The colour's first words as bytes, whatever its kind.
  uint64_t words[sizeof(AIFourColorStyle) / sizeof(uint64_t)] = {};
  std::memcpy(words, &color.c, sizeof words);
  for (const uint64_t word : words) h = mixedIn(h, word);
  return h;
}

// Of what tells styles apart most often: identical values hash alike, and
// one pass over a few words keeps a lookup cheap beside the copy it saves.
size_t hashOf(const ArtProps& p) {
  uint64_t h = mixedIn(0, p.attributes);
  h = mixedIn(h, p.style.fillPaint);
  h = mixedIn(h, p.style.strokePaint);
  h = mixedIn(h, p.style.stroke.width);
  // Copies faded one by one may differ in their opacity alone.
  h = mixedIn(h, p.opacity);
  h = mixedIn(mixedIn(h, p.style.fill.color), p.style.stroke.color);
  return size_t(h ^ (h >> 29));
}

}  // namespace

void PropsPool::give(CopyOnWrite<ArtProps>& holder, ArtProps&& value) {
  if (!poolable(value)) {
    holder.replace(std::move(value));
    return;
  }
  if (entries_.empty()) letGoOfUnused();
  const size_t hash = hashOf(value);
  size_t slot = slotOf(hash);
  for (; entries_[slot].value.identity(); slot = next(slot))
    if (entries_[slot].hash == hash && identical(*entries_[slot].value, value)) {
      holder = entries_[slot].value;
      return;
    }
  holder.replace(std::move(value));
  entries_[slot] = {hash, holder};
  if (++count_ * 2 > entries_.size()) letGoOfUnused();
}

bool PropsPool::holds(const CopyOnWrite<ArtProps>& props) const {
  if (entries_.empty() || !props.identity() || !poolable(*props)) return false;
  for (size_t slot = slotOf(hashOf(*props)); entries_[slot].value.identity(); slot = next(slot))
    if (entries_[slot].value.sharesWith(props)) return true;
  return false;
}

void PropsPool::letGoOfUnused() {
  std::vector<Entry> kept;
  kept.reserve(count_);
  for (Entry& entry : entries_)
    if (entry.value.holders() > 1) kept.push_back(std::move(entry));
  size_t size = kPropsPoolLeastSize;
  while (size < 4 * kept.size()) size *= 2;
  entries_.assign(size, Entry{});
  count_ = kept.size();
  for (Entry& entry : kept) {
    size_t slot = slotOf(entry.hash);
    while (entries_[slot].value.identity()) slot = next(slot);
    entries_[slot] = std::move(entry);
  }
}

}  // namespace kxhost::doc

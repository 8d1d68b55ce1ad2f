#include "ValueBytes.h"

#include <utility>

namespace kxhost::doc {
namespace {

// A node of a std::map: its colour and three links beside the entry.
constexpr size_t kMapNodeLinkBytes = 4 * sizeof(void*);

template <typename T>
size_t vectorHeapBytes(const std::vector<T>& values) {
  return values.capacity() * sizeof(T);
}

size_t tagHeapBytes(const ArtTag& tag) {
  size_t bytes = heapBytes(tag.name) + heapBytes(tag.type);
  if (const auto* text = std::get_if<std::string>(&tag.value)) bytes += heapBytes(*text);
  return bytes;
}

size_t liveEffectHeapBytes(const LiveEffectInstance& instance) {
  return heapBytes(instance.effect) + heapBytes(instance.parameters) + heapBytes(instance.instanceInfo);
}

}  // namespace

size_t heapBytes(const std::string& text) {
  // Short texts live inside the string itself.
  return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

size_t heapBytes(const Dictionary& dictionary) {
  size_t bytes = 0;
  for (const auto& [key, entry] : dictionary) {
    bytes += kMapNodeLinkBytes + sizeof(Dictionary::value_type) + heapBytes(key);
    if (const auto* text = std::get_if<std::string>(&entry.value)) bytes += heapBytes(*text);
  }
  return bytes;
}

size_t heapBytes(const ArtProps& props) {
  size_t bytes = vectorHeapBytes(props.widthProfile) + heapBytes(props.name) + heapBytes(props.text) +
                 vectorHeapBytes(props.tags) + vectorHeapBytes(props.plugin.bytes) + vectorHeapBytes(props.liveEffects);
  for (const ArtTag& tag : props.tags) bytes += tagHeapBytes(tag);
  for (const LiveEffectInstance& instance : props.liveEffects) bytes += liveEffectHeapBytes(instance);
  return bytes;
}

size_t heapBytes(const PathGeometry& geometry) { return vectorHeapBytes(geometry.segments); }

size_t heapBytes(const SegmentSelection& selection) { return vectorHeapBytes(selection); }

}  // namespace kxhost::doc

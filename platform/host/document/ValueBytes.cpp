#include "ValueBytes.h"

#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "RecordFields.h"

namespace kxhost::doc {
namespace {

// A node of a std::map: its colour and three links beside the entry.
constexpr size_t kMapNodeLinkBytes = 4 * sizeof(void*);

// What any field of a record holds on the heap, records by their field lists.
template <typename T>
size_t heldBeyond(const T& value) {
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Dictionary>) {
    return heapBytes(value);
  } else if constexpr (HasFieldList<T>) {
    size_t bytes = 0;
    forEachField(value, [&bytes](const auto& field) { bytes += heldBeyond(field); });
    return bytes;
  } else if constexpr (IsVector<T>::value) {
    size_t bytes = value.capacity() * sizeof(typename T::value_type);
    for (const auto& element : value) bytes += heldBeyond(element);
    return bytes;
  } else if constexpr (IsVariant<T>::value) {
    return std::visit([](const auto& held) { return heldBeyond(held); }, value);
  } else {
    static_assert(std::is_trivially_copyable_v<T>, "a field that holds heap is counted");
    return 0;
  }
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

size_t heapBytes(const ArtProps& props) { return heldBeyond(props); }

size_t heapBytes(const PathGeometry& geometry) { return heldBeyond(geometry); }

size_t heapBytes(const SegmentSelection& selection) { return heldBeyond(selection); }

}  // namespace kxhost::doc

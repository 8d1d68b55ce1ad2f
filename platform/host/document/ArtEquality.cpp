/*
 * Compares art content field by field through one template, same, which picks the comparison from
 * the static type and calls itself for nested records, vectors and variants. Reals are compared by
 * their bytes, while colours and path segments have comparisons of their own. The public functions
 * hand their arguments to same, except that the selection-blind one walks the property fields
 * itself and the dictionary one walks the entries.
 */
#include "ArtEquality.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <variant>

#include "RecordFields.h"

namespace kxhost::doc {
namespace {

// To the bit, as the file writes reals: -0 is not 0, and a NaN equals itself.
bool sameBits(AIReal a, AIReal b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Declared ahead because sameColor and sameEntry call it and it calls sameColor in turn.
template <typename T>
bool same(const T& a, const T& b);

// Only the union member the kind selects is read, so leftover bytes of another member cannot make
// equal colours differ.
bool sameColor(const AIColor& a, const AIColor& b) {
  if (a.kind != b.kind) return false;
  const AIColorUnion& x = a.c;
  const AIColorUnion& y = b.c;
  switch (a.kind) {
    case kGrayColor:
      return sameBits(x.g.gray, y.g.gray);
    case kFourColor:
      return sameBits(x.f.cyan, y.f.cyan) && sameBits(x.f.magenta, y.f.magenta) &&
             sameBits(x.f.yellow, y.f.yellow) && sameBits(x.f.black, y.f.black);
    case kThreeColor:
      return sameBits(x.rgb.red, y.rgb.red) && sameBits(x.rgb.green, y.rgb.green) && sameBits(x.rgb.blue, y.rgb.blue);
    case kPattern:
      return x.p.pattern == y.p.pattern && same(x.p.transform, y.p.transform);
    case kGradient:
      return x.b.gradient == y.b.gradient && same(x.b.matrix, y.b.matrix);
    case kCustomColor:
      return x.c.color == y.c.color && sameBits(x.c.tint, y.c.tint);
    // Kinds without a case have no fields compared here; equal kinds are enough.
    default:
      return true;
  }
}

// The hot comparison of undo's net change: the three points' reals to the bit
// in one compare. The points lie packed; the field list holds nothing else.
static_assert(offsetof(AIPathSegment, in) == sizeof(AIRealPoint) &&
              offsetof(AIPathSegment, out) == 2 * sizeof(AIRealPoint) && sizeof(AIRealPoint) == 2 * sizeof(AIReal) &&
              std::tuple_size_v<decltype(Fields<AIPathSegment>::list)> == 4);
// The compare starts at p and runs on over in and out. corner is compared by value, so any padding
// around it has no say.
bool sameSegment(const AIPathSegment& a, const AIPathSegment& b) {
  return std::memcmp(&a.p, &b.p, 3 * sizeof(AIRealPoint)) == 0 && a.corner == b.corner;
}

bool sameEntry(const EntryValue& a, const EntryValue& b) { return a.type == b.type && same(a.value, b.value); }

// Any field of a record undo compares: records by their field lists, reals
// to the bit, colours by their kind.
template <typename T>
bool same(const T& a, const T& b) {
  // Wraps the template in an object that can be passed on. The order of the branches below
  // matters: AIReal must not reach the final ==, where -0 equals 0 and a NaN differs from itself,
  // and AIPathSegment has a field list too, so its faster compare must come first.
  const auto sameOf = [](const auto& x, const auto& y) { return same(x, y); };
  if constexpr (std::is_same_v<T, AIReal>)
    return sameBits(a, b);
  else if constexpr (std::is_same_v<T, AIPathSegment>)
    return sameSegment(a, b);
  else if constexpr (std::is_same_v<T, AIColor>)
    return sameColor(a, b);
  else if constexpr (std::is_same_v<T, Dictionary>)
    return sameDictionary(a, b);
  else if constexpr (HasFieldList<T>)
    return everyFieldSame(a, b, sameOf);
  else if constexpr (IsVector<T>::value || std::is_array_v<T>)
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), sameOf);
  else if constexpr (IsVariant<T>::value)
    return a.index() == b.index() &&
           std::visit([&b](const auto& value) { return same(value, std::get<std::decay_t<decltype(value)>>(b)); }, a);
  else
    return a == b;
}

}  // namespace

bool samePathStyle(const AIPathStyle& a, const AIPathStyle& b) { return same(a, b); }

bool sameProps(const ArtProps& a, const ArtProps& b) { return same(a, b); }

bool samePropsApartFromSelection(const ArtProps& a, const ArtProps& b) {
  return everyFieldSame(a, b, [&a](const auto& x, const auto& y) {
    // The attributes are recognised by address, so another int32_t field such as strokeAlignment
    // is still compared in full. This relies on the fields of a arriving by reference as x. Where
    // only the selected bit differs, the XOR leaves just that bit and the mask clears it.
    if constexpr (std::is_same_v<std::decay_t<decltype(x)>, int32_t>)
      if (&x == &a.attributes) return ((x ^ y) & ~int32_t(kArtSelected)) == 0;
    return same(x, y);
  });
}

bool sameGeometry(const PathGeometry& a, const PathGeometry& b) { return same(a, b); }

bool sameDictionary(const Dictionary& a, const Dictionary& b) {
  // Entries are paired in iteration order, and passing both ends makes dictionaries of different
  // sizes unequal.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.first == y.first && sameEntry(x.second, y.second); });
}

}  // namespace kxhost::doc

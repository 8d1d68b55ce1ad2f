// One list of fields for each record that undo compares, walked by the
// equality (ArtEquality.cpp) and the value bytes (ValueBytes.cpp) and, field by
// field, by the tests of the document file: a field added to a record and not
// to its list, or a list naming a field twice, fails the build wherever the
// record is walked, and one in its list is compared, counted and carried
// through the file or fails those tests. A field worked out from the others
// is listed apart, as derived: none of these walk it.
#pragma once
#include <algorithm>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "AIPathStyle.h"
#include "AITypes.h"
#include "ArtNode.h"

namespace kxhost::doc {

// The record's fields as member pointers, each once, in any order.
template <typename Record>
struct Fields;

template <>
struct Fields<ArtProps> {
  static constexpr auto list = std::tuple{
      &ArtProps::attributes, &ArtProps::style,    &ArtProps::strokeAlignment, &ArtProps::widthProfile,
      &ArtProps::opacity,    &ArtProps::clipped,  &ArtProps::name,            &ArtProps::tags,
      &ArtProps::matrix,     &ArtProps::symbol,   &ArtProps::size,            &ArtProps::text,
      &ArtProps::fontSize,   &ArtProps::plugin,   &ArtProps::liveEffects};
};
template <>
struct Fields<PluginObjectData> {
  static constexpr auto list = std::tuple{&PluginObjectData::pluginGroup, &PluginObjectData::version,
                                          &PluginObjectData::bytes};
};
template <>
struct Fields<ArtTag> {
  static constexpr auto list = std::tuple{&ArtTag::name, &ArtTag::type, &ArtTag::value};
};
template <>
struct Fields<LiveEffectInstance> {
  static constexpr auto list =
      std::tuple{&LiveEffectInstance::effect, &LiveEffectInstance::parameters, &LiveEffectInstance::instanceInfo};
};
template <>
struct Fields<PathGeometry> {
  static constexpr auto list = std::tuple{&PathGeometry::segments, &PathGeometry::closed};
  // Kept only to spare the transform's check a pass over the segments: equal
  // paths may hold different bounds (one kept, one lapsed), so it is neither
  // compared nor saved, and reading a file works it out again.
  static constexpr auto derived = std::tuple{&PathGeometry::bound};
};
template <>
struct Fields<AIPathSegment> {
  static constexpr auto list =
      std::tuple{&AIPathSegment::p, &AIPathSegment::in, &AIPathSegment::out, &AIPathSegment::corner};
};
template <>
struct Fields<AIRealPoint> {
  static constexpr auto list = std::tuple{&AIRealPoint::h, &AIRealPoint::v};
};
template <>
struct Fields<AIRealMatrix> {
  static constexpr auto list = std::tuple{&AIRealMatrix::a, &AIRealMatrix::b,  &AIRealMatrix::c,
                                          &AIRealMatrix::d, &AIRealMatrix::tx, &AIRealMatrix::ty};
};
template <>
struct Fields<AIPathStyle> {
  static constexpr auto list =
      std::tuple{&AIPathStyle::fillPaint, &AIPathStyle::fill,     &AIPathStyle::strokePaint, &AIPathStyle::stroke,
                 &AIPathStyle::clip,      &AIPathStyle::lockClip, &AIPathStyle::evenodd,     &AIPathStyle::resolution};
};
template <>
struct Fields<AIFillStyle> {
  static constexpr auto list = std::tuple{&AIFillStyle::color, &AIFillStyle::overprint};
};
template <>
struct Fields<AIStrokeStyle> {
  static constexpr auto list =
      std::tuple{&AIStrokeStyle::color, &AIStrokeStyle::overprint, &AIStrokeStyle::width,     &AIStrokeStyle::dash,
                 &AIStrokeStyle::cap,   &AIStrokeStyle::join,      &AIStrokeStyle::miterLimit};
};
template <>
struct Fields<AIDashStyle> {
  static constexpr auto list = std::tuple{&AIDashStyle::offset, &AIDashStyle::length, &AIDashStyle::array};
};

template <typename Record>
concept HasFieldList = requires { Fields<Record>::list; };

// The containers fields come in, for those who walk them.
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsVariant : std::false_type {};
template <typename... T>
struct IsVariant<std::variant<T...>> : std::true_type {};

namespace fields {

// Converts to whatever a field is, so that aggregate initialization counts
// the fields a record has.
struct AnyValue {
  template <typename T>
  operator T() const;
};

template <typename Record, typename... Values>
constexpr size_t aggregateFieldCount() {
  if constexpr (requires { Record{Values{}..., AnyValue{}}; })
    return aggregateFieldCount<Record, Values..., AnyValue>();
  else
    return sizeof...(Values);
}

// The record and the field a member pointer names.
template <typename MemberPointer>
struct Member;
template <typename Record, typename Field>
struct Member<Field Record::*> {
  using OfRecord = Record;
  using Type = Field;
};

// An array field is initialized entry by entry, each counting once.
template <typename List>
constexpr size_t initializedValues(const List& list) {
  return std::apply(
      [](auto... member) {
        return (size_t(0) + ... + std::max<size_t>(1, std::extent_v<typename Member<decltype(member)>::Type>));
      },
      list);
}

// The record's fields, derived ones included, as listed.
template <typename Record>
constexpr auto everyListed() {
  if constexpr (requires { Fields<Record>::derived; })
    return std::tuple_cat(Fields<Record>::list, Fields<Record>::derived);
  else
    return Fields<Record>::list;
}

template <typename A, typename B>
constexpr bool sameMember(A a, B b) {
  if constexpr (std::is_same_v<A, B>)
    return a == b;
  else
    return false;
}

// Each entry a field of Record, none listed twice: with the count below, the
// list names every field exactly once.
template <typename Record, typename List>
constexpr bool listsEachOnce(const List& list) {
  return std::apply(
      [&list](auto... member) {
        const auto timesListed = [&list](auto one) {
          return std::apply([one](auto... listed) { return (0 + ... + int(sameMember(one, listed))); }, list);
        };
        return ((std::is_same_v<typename Member<decltype(member)>::OfRecord, Record> && timesListed(member) == 1) &&
                ...);
      },
      list);
}

template <typename Record>
constexpr bool listsEveryField() {
  return listsEachOnce<Record>(everyListed<Record>()) &&
         aggregateFieldCount<Record>() == initializedValues(everyListed<Record>());
}

}  // namespace fields

// The list of a record that is walked, checked once for each record.
template <typename Record>
constexpr const auto& fieldsOf() {
  static_assert(fields::listsEveryField<Record>(), "a record's field list names each of its fields once");
  return Fields<Record>::list;
}

// visit(field) for each field of the record.
template <typename Record, typename Visit>
void forEachField(Record& record, Visit&& visit) {
  std::apply([&](auto... member) { (visit(record.*member), ...); }, fieldsOf<std::remove_const_t<Record>>());
}

// same(a's field, b's field) for each field, while it answers true.
template <typename Record, typename Same>
bool everyFieldSame(const Record& a, const Record& b, Same&& same) {
  return std::apply([&](auto... member) { return (same(a.*member, b.*member) && ...); }, fieldsOf<Record>());
}

}  // namespace kxhost::doc

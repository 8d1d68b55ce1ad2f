// Each single value of the records undo compares, changed on its own, walked
// from the records' field lists down to the values inside tags, live-effect
// instances, their dictionaries' entries and colours of every kind: the change
// is one undo step, undoing it gives back equal records and the same file, and
// the file carries the change through opening it again. Before that, the field
// lists' own check on small records, each way.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "AIPath.h"
#include "docfile/DocumentFile.h"
#include "document/ArtEquality.h"
#include "document/Document.h"
#include "document/RecordFields.h"
#include "document/Symbols.h"

// Records for the field lists' check: the same fields, listed in five ways.
namespace fixture {
template <int Listing>
struct Trio {
  AIReal a;
  int32_t b;
  AIReal c[2];
};
struct Other {
  AIReal a;
};
}  // namespace fixture

template <>
struct kxhost::doc::Fields<fixture::Trio<0>> {
  using T = fixture::Trio<0>;
  static constexpr auto list = std::tuple{&T::c, &T::a, &T::b};
};
// a twice where b is missing: as many entries as fields.
template <>
struct kxhost::doc::Fields<fixture::Trio<1>> {
  using T = fixture::Trio<1>;
  static constexpr auto list = std::tuple{&T::a, &T::a, &T::c};
};
template <>
struct kxhost::doc::Fields<fixture::Trio<2>> {
  using T = fixture::Trio<2>;
  static constexpr auto list = std::tuple{&T::a, &T::c};
};
// Another record's field in place of a.
template <>
struct kxhost::doc::Fields<fixture::Trio<3>> {
  using T = fixture::Trio<3>;
  static constexpr auto list = std::tuple{&fixture::Other::a, &T::b, &T::c};
};
// b both compared and derived where a is missing.
template <>
struct kxhost::doc::Fields<fixture::Trio<4>> {
  using T = fixture::Trio<4>;
  static constexpr auto list = std::tuple{&T::b, &T::c};
  static constexpr auto derived = std::tuple{&T::b};
};

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::ArtProps;
using kxhost::doc::ArtTag;
using kxhost::doc::Dictionary;
using kxhost::doc::Document;
using kxhost::doc::EntryValue;
using kxhost::doc::kNoArt;
using kxhost::doc::PathGeometry;
namespace fields = kxhost::doc::fields;

template <typename Record>
bool countAlonePasses() {
  return fields::aggregateFieldCount<Record>() == fields::initializedValues(fields::everyListed<Record>());
}

TEST(FieldLists, PassOnlyWhenTheyNameEachFieldOnce) {
  static_assert(fields::listsEveryField<fixture::Trio<0>>());
  EXPECT_TRUE(fields::listsEveryField<fixture::Trio<0>>()) << "each field once, in any order";
  EXPECT_TRUE(countAlonePasses<fixture::Trio<1>>()) << "the count alone misses a duplicate";
  EXPECT_FALSE(fields::listsEveryField<fixture::Trio<1>>()) << "a field twice";
  EXPECT_FALSE(fields::listsEveryField<fixture::Trio<2>>()) << "a field missing";
  EXPECT_TRUE(countAlonePasses<fixture::Trio<3>>());
  EXPECT_FALSE(fields::listsEveryField<fixture::Trio<3>>()) << "another record's field";
  EXPECT_TRUE(countAlonePasses<fixture::Trio<4>>());
  EXPECT_FALSE(fields::listsEveryField<fixture::Trio<4>>()) << "a field compared and derived";
}

AIPluginGroupHandle const kRingClass = reinterpret_cast<AIPluginGroupHandle>(uintptr_t(0x10));
AIPluginGroupHandle const kStarClass = reinterpret_cast<AIPluginGroupHandle>(uintptr_t(0x20));
const kxhost::PluginClassNames kRingAndStar = {
    [](AIPluginGroupHandle g) {
      return std::string(g == kRingClass ? "Ring" : g == kStarClass ? "Star" : "");
    },
    [](const std::string& name) { return name == "Ring"   ? kRingClass
                                         : name == "Star" ? kStarClass
                                                          : nullptr; }};

// Two of each kind of handle a value may hold: a change swaps one for the other.
struct Handles {
  AISymbolHandle symbols[2]{};
  AIGradientHandle gradients[2]{};
  AICustomColorHandle customColors[2]{};
  AIPatternHandle patterns[2]{};
  AIArtHandle arts[2]{};
  AIPluginGroupHandle classes[2]{kRingClass, kStarClass};
};

template <typename Handle>
Handle other(Handle handle, const Handle (&two)[2]) {
  return handle == two[0] ? two[1] : two[0];
}

constexpr int kColorKinds = kNoneColor + 1;

// A colour of the kind, its resource the first of its kind.
AIColor colorOfKind(int kind, const Handles& h) {
  AIColor c{};
  c.kind = AIColorTag(kind % kColorKinds);
  switch (c.kind) {
    case kGrayColor:
      c.c.g = {0.5};
      break;
    case kFourColor:
      c.c.f = {0.1, 0.2, 0.3, 0.4};
      break;
    case kThreeColor:
      c.c.rgb = {0.25, 0.5, 0.75};
      break;
    case kCustomColor:
      c.c.c = {h.customColors[0], 0.5};
      break;
    case kPattern:
      c.c.p = {h.patterns[0], {1, 0, 0, 1, 2, 3}};
      break;
    case kGradient:
      c.c.b = {h.gradients[0], {2, 0, 0, 2, 4, 5}};
      break;
    default:
      break;
  }
  return c;
}

// A tag whose value is of the kind, in the order of the value's alternatives.
ArtTag tagOfKind(size_t kind, std::string name) {
  switch (kind % std::variant_size_v<decltype(ArtTag::value)>) {
    case 0:
      return {std::move(name), "string", std::string("text")};
    case 1:
      return {std::move(name), "integer", int32_t(7)};
    case 2:
      return {std::move(name), "boolean", ASBoolean(1)};
    default:
      return {std::move(name), "real", AIReal(0.5)};
  }
}

// An entry of the kind, in the order of the value's alternatives.
EntryValue entryOfKind(size_t kind, const Handles& h) {
  switch (kind % std::variant_size_v<decltype(EntryValue::value)>) {
    case 0:
      return {};
    case 1:
      return EntryValue::integer(7);
    case 2:
      return EntryValue::boolean(true);
    case 3:
      return EntryValue::real(0.5);
    case 4:
      return EntryValue::string("text");
    case 5:
      return EntryValue::point({1, 2});
    case 6:
      return EntryValue::art(h.arts[0]);
    default:
      return EntryValue::symbol(h.symbols[0]);
  }
}

// Each single value of a record, the target-th of them changed, counted:
// fields by the records' field lists, each entry of an array, a vector or a
// dictionary, a colour's components as its kind uses them, a variant's
// alternative held. The kind of a colour, a tag or an entry (its value put in
// one of the next kind), a vector's and a dictionary's length (one more
// entry) and a dictionary's keys are values of their own.
struct LeafWalk {
  const Handles& h;
  int target;
  int leaves = 0;

  bool here() { return leaves++ == target; }

  template <typename T>
  void operator()(T& field) {
    if constexpr (std::is_same_v<T, AIColor>) {
      color(field);
    } else if constexpr (std::is_same_v<T, ArtTag>) {
      tag(field);
    } else if constexpr (std::is_same_v<T, Dictionary>) {
      dictionary(field);
    } else if constexpr (kxhost::doc::HasFieldList<T>) {
      kxhost::doc::forEachField(field, *this);
    } else if constexpr (std::is_array_v<T>) {
      for (auto& entry : field) (*this)(entry);
    } else if constexpr (kxhost::doc::IsVector<T>::value) {
      for (auto& entry : field) (*this)(entry);
      if (here()) field.push_back(field.back());
    } else if constexpr (kxhost::doc::IsVariant<T>::value) {
      std::visit(*this, field);
    } else if constexpr (!std::is_same_v<T, std::monostate>) {
      if (here()) change(field);
    }
  }

  void color(AIColor& c) {
    if (here()) c = colorOfKind(c.kind + 1, h);
    AIColorUnion& u = c.c;
    switch (c.kind) {
      case kGrayColor:
        (*this)(u.g.gray);
        break;
      case kFourColor:
        for (AIReal* ink : {&u.f.cyan, &u.f.magenta, &u.f.yellow, &u.f.black}) (*this)(*ink);
        break;
      case kThreeColor:
        for (AIReal* intensity : {&u.rgb.red, &u.rgb.green, &u.rgb.blue}) (*this)(*intensity);
        break;
      case kCustomColor:
        (*this)(u.c.color);
        (*this)(u.c.tint);
        break;
      case kPattern:
        (*this)(u.p.pattern);
        (*this)(u.p.transform);
        break;
      case kGradient:
        (*this)(u.b.gradient);
        (*this)(u.b.matrix);
        break;
      default:
        break;
    }
  }

  // The type names the value's kind: the two change together.
  void tag(ArtTag& t) {
    static_assert(std::tuple_size_v<decltype(kxhost::doc::Fields<ArtTag>::list)> == 3, "a tag's fields are walked");
    (*this)(t.name);
    if (here()) t = tagOfKind(t.value.index() + 1, t.name);
    std::visit(*this, t.value);
  }

  // An entry's type names its value's kind: the two change together.
  void dictionary(Dictionary& d) {
    static_assert(fields::aggregateFieldCount<EntryValue>() == 2, "an entry's fields are walked");
    for (auto entry = d.begin(); entry != d.end(); ++entry) {
      if (here()) {
        auto renamed = d.extract(entry);
        renamed.key()[0] ^= 1;
        d.insert(std::move(renamed));
        return;
      }
      if (here()) entry->second = entryOfKind(entry->second.value.index() + 1, h);
      std::visit(*this, entry->second.value);
    }
    if (here()) d.emplace("added", EntryValue::integer(1));
  }

  template <typename T>
  void change(T& value) const {
    if constexpr (std::is_same_v<T, AIReal>)
      value =
          std::bit_cast<AIReal>(std::bit_cast<std::conditional_t<sizeof(AIReal) == 8, uint64_t, uint32_t>>(value) ^ 1);
    else if constexpr (std::is_same_v<T, bool>)
      value = !value;
    else if constexpr (std::is_integral_v<T>)
      value = T(value ^ 1);
    else if constexpr (std::is_same_v<T, std::string>)
      value.at(0) ^= 1;
    else if constexpr (std::is_same_v<T, AISymbolHandle>)
      value = other(value, h.symbols);
    else if constexpr (std::is_same_v<T, AIGradientHandle>)
      value = other(value, h.gradients);
    else if constexpr (std::is_same_v<T, AICustomColorHandle>)
      value = other(value, h.customColors);
    else if constexpr (std::is_same_v<T, AIPatternHandle>)
      value = other(value, h.patterns);
    else if constexpr (std::is_same_v<T, AIArtHandle>)
      value = other(value, h.arts);
    else if constexpr (std::is_same_v<T, AIPluginGroupHandle>)
      value = other(value, h.classes);
    else
      static_assert(sizeof(T) == 0, "each kind of value has a change");
  }
};

// The target-th value of the record's field, counted as LeafWalk does.
template <typename Record>
int walkField(Record& record, size_t field, const Handles& h, int target = -1) {
  LeafWalk walk{h, target};
  size_t at = 0;
  kxhost::doc::forEachField(record, [&](auto& value) {
    if (at++ == field) walk(value);
  });
  return walk.leaves;
}

template <typename Record>
constexpr size_t kFieldCount = std::tuple_size_v<decltype(kxhost::doc::Fields<Record>::list)>;

// The fill and the stroke of each base take two of the colour kinds.
constexpr int kColorBases = (kColorKinds + 1) / 2;

Dictionary entryOfEveryKind(const Handles& h) {
  Dictionary d;
  for (size_t kind = 0; kind < std::variant_size_v<decltype(EntryValue::value)>; ++kind)
    d.emplace("key" + std::to_string(kind), entryOfKind(kind, h));
  return d;
}

AIPathSegment at(AIReal h, AIReal v) { return {{h, v}, {h + 1, v}, {h, v + 1}, false}; }

// The same content on a path, a symbol instance and a plug-in object, where
// the file writes each field for one kind or another: a tag and a dictionary
// entry of every kind, the fill and the stroke of the base's two colour kinds,
// two of each resource for handles to change to.
struct Carriers {
  explicit Carriers(int colorBase) {
    const ArtId star = newArt(kPathArt);
    EXPECT_EQ(d.setGeometry(star, {at(0, 0), at(5, 9), at(9, 0)}, true), kNoErr);
    EXPECT_EQ(kxhost::doc::defineSymbol(d, star, "A", &h.symbols[0]), kNoErr);
    EXPECT_EQ(kxhost::doc::defineSymbol(d, star, "B", &h.symbols[1]), kNoErr);
    auto& r = d.editResources();
    AIColor gray{};
    gray.kind = kGrayColor;
    for (int k = 0; k < 2; ++k) {
      const std::string name(1, char('A' + k));
      h.customColors[k] = r.customColors.add({name, {kCustomFourColor, {.f = {AIReal(0.1 * k), 0.2, 0.3, 0.4}}}});
      h.patterns[k] = r.patterns.add({name, gray});
      h.gradients[k] = r.gradients.add({name, kLinearGradient, {{0.5, 0, gray, 1}, {0.5, 100, gray, 1}}});
    }
    path = newArt(kPathArt);
    EXPECT_EQ(d.setGeometry(path, {at(1, 2), at(3, 4), at(5, 6)}, false), kNoErr);
    EXPECT_EQ(kxhost::doc::newSymbolInstance(d, h.symbols[0], kPlaceAboveAll, kNoArt, &instance), kNoErr);
    plugin = newArt(kPluginArt);
    h.arts[0] = d.handle(path);
    h.arts[1] = d.handle(instance);

    base.style.fillPaint = true;
    base.style.fill.color = colorOfKind(2 * colorBase, h);
    base.style.strokePaint = true;
    base.style.stroke.color = colorOfKind(2 * colorBase + 1, h);
    base.style.stroke.width = 2;
    base.style.stroke.miterLimit = 4;
    base.widthProfile = {1, 2, 3};
    base.opacity = 0.5;
    base.name = "name";
    for (size_t kind = 0; kind < std::variant_size_v<decltype(ArtTag::value)>; ++kind)
      base.tags.push_back(tagOfKind(kind, "tag" + std::to_string(kind)));
    base.symbol = h.symbols[0];
    base.size = {3, 4};
    base.text = "text";
    base.plugin = {kRingClass, 1, {'b', 'y'}};
    base.liveEffects = {{"Effect", entryOfEveryKind(h), entryOfEveryKind(h)}};
    for (ArtId id : carriers()) d.editProps(id) = base;
    d.undo().commit();
  }

  ArtId newArt(int16_t kind) {
    ArtId id = kNoArt;
    EXPECT_EQ(d.newArt(kind, kPlaceAboveAll, kNoArt, &id), kNoErr);
    return id;
  }

  std::vector<ArtId> carriers() const { return {path, instance, plugin}; }
  std::string file() const { return kxhost::documentFile(d, kRingAndStar); }

  Document d;
  Handles h;
  ArtProps base;
  ArtId path = kNoArt, instance = kNoArt, plugin = kNoArt;
};

void expectOneStepUndoneAndCarried(Carriers& c, const std::function<void(ArtId)>& changeOf) {
  const std::string before = c.file();
  std::vector<ArtProps> props;
  for (ArtId id : c.carriers()) props.push_back(*c.d.node(id).props);
  const PathGeometry geometry = *c.d.node(c.path).geometry;
  const size_t steps = c.d.undo().stepCount();

  for (ArtId id : c.carriers()) changeOf(id);
  c.d.undo().commit();
  ASSERT_EQ(c.d.undo().stepCount(), steps + 1) << "one undo step";
  const std::string after = c.file();
  EXPECT_NE(after, before) << "the file carries the change";
  EXPECT_EQ(kxhost::documentFile(*kxhost::readDocumentFile(after, kRingAndStar), kRingAndStar), after)
      << "opening the file keeps it";

  ASSERT_TRUE(c.d.undoLastStep());
  for (size_t k = 0; k < props.size(); ++k)
    EXPECT_TRUE(kxhost::doc::sameProps(*c.d.node(c.carriers()[k]).props, props[k])) << "undone on carrier " << k;
  EXPECT_TRUE(kxhost::doc::sameGeometry(*c.d.node(c.path).geometry, geometry)) << "undone";
  EXPECT_EQ(c.file(), before) << "undo gives the file back";
}

// Whether a value of the type holds a colour, by the field lists.
template <typename T>
constexpr bool holdsColor() {
  if constexpr (std::is_same_v<T, AIColor>)
    return true;
  else if constexpr (kxhost::doc::HasFieldList<T>)
    return std::apply(
        [](auto... member) { return (holdsColor<typename fields::Member<decltype(member)>::Type>() || ...); },
        kxhost::doc::Fields<T>::list);
  else if constexpr (std::is_array_v<T>)
    return holdsColor<std::remove_extent_t<T>>();
  else if constexpr (kxhost::doc::IsVector<T>::value)
    return holdsColor<typename T::value_type>();
  else
    return false;
}

template <typename Record>
bool fieldHoldsColor(size_t field) {
  Record record{};
  bool holds = false;
  size_t at = 0;
  kxhost::doc::forEachField(record, [&](auto& value) {
    if (at++ == field) holds = holdsColor<std::remove_reference_t<decltype(value)>>();
  });
  return holds;
}

// Each value of the field, in turn, on a document of its own; with each
// base's colours where the field holds one.
template <typename Record, typename Edit>
void expectEachValueOfField(size_t field, Edit edit) {
  const int colorBases = fieldHoldsColor<Record>(field) ? kColorBases : 1;
  for (int colorBase = 0; colorBase < colorBases; ++colorBase) {
    const int leaves = [&] {
      Carriers c(colorBase);
      Record record = edit(c, c.path);
      return walkField(record, field, c.h);
    }();
    for (int leaf = 0; leaf < leaves; ++leaf) {
      SCOPED_TRACE("colour kinds " + std::to_string(2 * colorBase) + " and " + std::to_string(2 * colorBase + 1) +
                   ", value " + std::to_string(leaf));
      Carriers c(colorBase);
      expectOneStepUndoneAndCarried(c, [&](ArtId id) {
        if constexpr (std::is_same_v<Record, PathGeometry>)
          if (id != c.path) return;
        walkField(edit(c, id), field, c.h, leaf);
      });
    }
  }
}

class ArtPropsField : public ::testing::TestWithParam<size_t> {};

TEST_P(ArtPropsField, EachValueChangedIsOneUndoStepUndoneWholeAndCarriedByTheFile) {
  expectEachValueOfField<ArtProps>(GetParam(), [](Carriers& c, ArtId id) -> ArtProps& { return c.d.editProps(id); });
}

INSTANTIATE_TEST_SUITE_P(EachField, ArtPropsField, ::testing::Range(size_t(0), kFieldCount<ArtProps>));

class PathGeometryField : public ::testing::TestWithParam<size_t> {};

TEST_P(PathGeometryField, EachValueChangedIsOneUndoStepUndoneWholeAndCarriedByTheFile) {
  expectEachValueOfField<PathGeometry>(GetParam(),
                                       [](Carriers& c, ArtId id) -> PathGeometry& { return c.d.editGeometry(id); });
}

INSTANTIATE_TEST_SUITE_P(EachField, PathGeometryField, ::testing::Range(size_t(0), kFieldCount<PathGeometry>));

TEST(RecordFields, AChangeWrittenBackIsNoUndoStep) {
  for (int colorBase = 0; colorBase < kColorBases; ++colorBase) {
    Carriers c(colorBase);
    const size_t steps = c.d.undo().stepCount();
    for (size_t field = 0; field < kFieldCount<ArtProps>; ++field) {
      const int leaves = walkField(c.base, field, c.h);
      for (int leaf = 0; leaf < leaves; ++leaf) {
        walkField(c.d.editProps(c.path), field, c.h, leaf);
        c.d.editProps(c.path) = c.base;
      }
    }
    c.d.undo().commit();
    EXPECT_EQ(c.d.undo().stepCount(), steps) << "colour kinds " << 2 * colorBase << " and " << 2 * colorBase + 1;
  }
}

}  // namespace

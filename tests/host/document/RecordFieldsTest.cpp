// Each field of the records undo compares, changed by one bit in turn, walked
// from the records' field lists: the change is one undo step, the document
// file carries it, and opening that file keeps it.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "AIPath.h"
#include "docfile/DocumentFile.h"
#include "document/Document.h"
#include "document/RecordFields.h"
#include "document/Symbols.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::ArtProps;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;
using kxhost::doc::PathGeometry;

AIPluginGroupHandle const kRingClass = reinterpret_cast<AIPluginGroupHandle>(uintptr_t(0x10));
AIPluginGroupHandle const kStarClass = reinterpret_cast<AIPluginGroupHandle>(uintptr_t(0x20));
const kxhost::PluginClassNames kRingAndStar = {
    [](AIPluginGroupHandle g) { return std::string(g == kRingClass ? "Ring" : g == kStarClass ? "Star" : ""); },
    [](const std::string& name) { return name == "Ring" ? kRingClass : name == "Star" ? kStarClass : nullptr; }};

// One bit of the field changed (of a record's first field), or for a handle
// the other one of its kind, or for a list of records one more.
struct OneBitChange {
  AISymbolHandle symbols[2];

  template <typename T>
  void operator()(T& field) const;
};

// Calls change on the target-th leaf of the record (a field with no field
// list of its own, an array's entries each one); counts the leaves.
struct LeafWalk {
  int target;
  const OneBitChange& change;
  int leaves = 0;

  template <typename T>
  void operator()(T& field) {
    if constexpr (kxhost::doc::HasFieldList<T>) {
      kxhost::doc::forEachField(field, *this);
    } else if constexpr (std::is_array_v<T>) {
      for (auto& entry : field) (*this)(entry);
    } else if (leaves++ == target) {
      change(field);
    }
  }
};

template <typename T>
void OneBitChange::operator()(T& field) const {
    if constexpr (std::is_same_v<T, AIReal>)
      field = std::bit_cast<AIReal>(std::bit_cast<std::conditional_t<sizeof(AIReal) == 8, uint64_t, uint32_t>>(field) ^ 1);
    else if constexpr (std::is_same_v<T, bool>)
      field = !field;
    else if constexpr (std::is_integral_v<T>)
      field = T(field ^ 1);
    else if constexpr (std::is_same_v<T, AIColor>)
      (*this)(field.c.g.gray);
    else if constexpr (std::is_same_v<T, AISymbolHandle>)
      field = field == symbols[0] ? symbols[1] : symbols[0];
    else if constexpr (std::is_same_v<T, AIPluginGroupHandle>)
      field = field == kRingClass ? kStarClass : kRingClass;
    else if constexpr (kxhost::doc::HasFieldList<T>)
      LeafWalk{0, *this}(field);
    else if constexpr (std::is_same_v<T, std::string> || std::is_trivially_copyable_v<typename T::value_type>)
      (*this)(field.front());
    else
      field.push_back(field.back());
}

template <typename Record>
int leafCount() {
  Record record{};
  LeafWalk walk{-1, OneBitChange{}};
  walk(record);
  return walk.leaves;
}

AIPathSegment at(AIReal h, AIReal v) { return {{h, v}, {h, v}, {h, v}, false}; }

// The same content on a path, a symbol instance and a plug-in object, where
// the file writes each field for one kind or another.
struct Carriers {
  Carriers() {
    const ArtId star = newArt(kPathArt);
    EXPECT_EQ(d.setGeometry(star, {at(0, 0), at(5, 9), at(9, 0)}, true), kNoErr);
    EXPECT_EQ(kxhost::doc::defineSymbol(d, star, "A", &change.symbols[0]), kNoErr);
    EXPECT_EQ(kxhost::doc::defineSymbol(d, star, "B", &change.symbols[1]), kNoErr);
    base.attributes = 0;
    base.style.fillPaint = true;
    base.style.fill.color.kind = kGrayColor;
    base.style.fill.color.c.g.gray = 0.5;
    base.style.stroke.color = base.style.fill.color;
    base.style.stroke.width = 2;
    base.style.stroke.miterLimit = 4;
    base.widthProfile = {1, 2, 3};
    base.opacity = 0.5;
    base.name = "name";
    base.tags = {{"tag", "string", std::string("value")}};
    base.symbol = change.symbols[0];
    base.size = {3, 4};
    base.text = "text";
    base.plugin = {kRingClass, 1, {'b', 'y'}};
    base.liveEffects = {{"Effect", {}, {}}};
    path = newArt(kPathArt);
    EXPECT_EQ(d.setGeometry(path, {at(1, 2), at(3, 4), at(5, 6)}, false), kNoErr);
    EXPECT_EQ(kxhost::doc::newSymbolInstance(d, change.symbols[0], kPlaceAboveAll, kNoArt, &instance), kNoErr);
    plugin = newArt(kPluginArt);
    for (ArtId id : {path, instance, plugin}) d.editProps(id) = base;
    d.undo().commit();
  }

  ArtId newArt(int16_t kind) {
    ArtId id = kNoArt;
    EXPECT_EQ(d.newArt(kind, kPlaceAboveAll, kNoArt, &id), kNoErr);
    return id;
  }

  std::string file() const { return kxhost::documentFile(d, kRingAndStar); }

  Document d;
  OneBitChange change{};
  ArtProps base;
  ArtId path = kNoArt, instance = kNoArt, plugin = kNoArt;
};

void expectOneStepAndCarried(Carriers& c, const std::function<void(ArtId)>& changeOf) {
  const std::string before = c.file();
  const size_t steps = c.d.undo().stepCount();
  for (ArtId id : {c.path, c.instance, c.plugin}) changeOf(id);
  c.d.undo().commit();
  EXPECT_EQ(c.d.undo().stepCount(), steps + 1) << "one undo step";
  const std::string after = c.file();
  EXPECT_NE(after, before) << "the file carries the change";
  EXPECT_EQ(kxhost::documentFile(*kxhost::readDocumentFile(after, kRingAndStar), kRingAndStar), after)
      << "opening the file keeps it";
}

class ArtPropsField : public ::testing::TestWithParam<int> {};

TEST_P(ArtPropsField, ChangedByOneBitIsOneUndoStepTheFileCarries) {
  Carriers c;
  expectOneStepAndCarried(c, [&](ArtId id) {
    LeafWalk walk{GetParam(), c.change};
    walk(c.d.editProps(id));
  });
}

INSTANTIATE_TEST_SUITE_P(EachLeaf, ArtPropsField, ::testing::Range(0, leafCount<ArtProps>()));

class PathGeometryField : public ::testing::TestWithParam<int> {};

TEST_P(PathGeometryField, ChangedByOneBitIsOneUndoStepTheFileCarries) {
  Carriers c;
  expectOneStepAndCarried(c, [&](ArtId id) {
    if (id != c.path) return;
    LeafWalk walk{GetParam(), c.change};
    walk(c.d.editGeometry(id));
  });
}

INSTANTIATE_TEST_SUITE_P(EachLeaf, PathGeometryField, ::testing::Range(0, leafCount<PathGeometry>()));

TEST(RecordFields, AChangeWrittenBackIsNoUndoStep) {
  Carriers c;
  const size_t steps = c.d.undo().stepCount();
  for (int leaf = 0; leaf < leafCount<ArtProps>(); ++leaf) {
    LeafWalk change{leaf, c.change};
    change(c.d.editProps(c.path));
    c.d.editProps(c.path) = c.base;
  }
  c.d.undo().commit();
  EXPECT_EQ(c.d.undo().stepCount(), steps);
}

}  // namespace

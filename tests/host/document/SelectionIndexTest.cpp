// The selection index lists what is selected: a plug-in object regenerated
// again and again, or art deleted step after step while undo keeps it, leaves
// it as large as the selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AIPath.h"
#include "document/Document.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;

constexpr AIMatchingArtSpec kSelected{kAnyArt, kArtSelected, kArtSelected};

class SelectionIndex : public ::testing::Test {
 protected:
  ArtId newPath(int16_t paintOrder, ArtId prep) {
    ArtId made = kNoArt;
    EXPECT_EQ(d.newArt(kPathArt, paintOrder, prep, &made), kNoErr);
    EXPECT_EQ(d.setGeometry(made, {{{0, 0}, {0, 0}, {0, 0}, true}, {{1, 0}, {1, 0}, {1, 0}, true}}, false), kNoErr);
    return made;
  }

  // A plug-in object whose edit art holds a selected path, as a live effect
  // applied to the selection leaves it.
  ArtId newSelectedObject() {
    ArtId object = kNoArt;
    EXPECT_EQ(d.newArt(kPluginArt, kPlaceAboveAll, kNoArt, &object), kNoErr);
    d.setUserAttr(newPath(kPlaceInsideOnTop, d.node(object).edit), kArtSelected, kArtSelected);
    d.undo().commit();
    return object;
  }

  // What a regeneration does: the result's copies of the edit art replaced.
  void regenerate(ArtId object, int copies) {
    const ArtId result = d.node(object).result;
    while (d.node(result).first != kNoArt) ASSERT_EQ(d.disposeArt(d.node(result).first), kNoErr);
    for (int k = 0; k < copies; ++k) {
      ArtId copy = kNoArt;
      ASSERT_EQ(d.duplicateArt(d.node(d.node(object).edit).first, kPlaceInsideOnTop, result, &copy), kNoErr);
    }
    d.undo().commit();
  }

  Document d;
};

TEST_F(SelectionIndex, StaysAsLargeWhateverTheRegenerations) {
  const ArtId object = newSelectedObject();
  regenerate(object, 20);
  const std::vector<ArtId> selection = d.matching(&kSelected, 1);
  const size_t afterOne = d.selectionIndexSize();
  for (int k = 0; k < 30; ++k) regenerate(object, 20);
  EXPECT_EQ(d.selectionIndexSize(), afterOne);
  EXPECT_EQ(d.matching(&kSelected, 1), selection);
  d.deselectAll();
  EXPECT_EQ(d.selectionIndexSize(), 0u) << "select none leaves nothing listed";
}

TEST_F(SelectionIndex, DeletedArtLeavesItAndUndoPutsItBack) {
  std::vector<ArtId> paths;
  for (int k = 0; k < 30; ++k) {
    paths.push_back(newPath(kPlaceAboveAll, kNoArt));
    d.setUserAttr(paths.back(), kArtSelected, kArtSelected);
  }
  d.undo().commit();
  for (ArtId path : paths) {
    ASSERT_EQ(d.disposeArt(path), kNoErr);
    d.undo().commit();
  }
  EXPECT_EQ(d.selectionIndexSize(), 0u) << "undo keeps the deleted art, the index does not";
  for (size_t back = 1; back <= 3; ++back) {
    ASSERT_TRUE(d.undoLastStep());
    EXPECT_EQ(d.selectionIndexSize(), back);
    const ArtId restored = paths[paths.size() - back];
    const std::vector<ArtId> selection = d.matching(&kSelected, 1);
    EXPECT_NE(std::find(selection.begin(), selection.end(), restored), selection.end())
        << "the art undo brought back is selected again";
  }
}

// A copy made in the result is not listed there; moved out into a layer, it
// is listed with the selection it carries.
TEST_F(SelectionIndex, CopyMovedOutOfTheResultIsListed) {
  const ArtId object = newSelectedObject();
  regenerate(object, 1);
  const ArtId copy = d.node(d.node(object).result).first;
  ASSERT_NE(copy, kNoArt);
  ASSERT_EQ(d.reorderArt(copy, kPlaceAboveAll, kNoArt), kNoErr);
  const std::vector<ArtId> selection = d.matching(&kSelected, 1);
  EXPECT_NE(std::find(selection.begin(), selection.end(), copy), selection.end());
  d.deselectAll();
  EXPECT_TRUE(d.matching(&kSelected, 1).empty());
  EXPECT_FALSE(d.node(copy).props->attributes & kArtSelected) << "select none reached the moved copy";
}

}  // namespace

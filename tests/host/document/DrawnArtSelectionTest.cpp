// Art a plug-in object draws is copied with its source's selection and keeps
// those bits until it is drawn again; it shows them only while the object is
// selected. Once the source is deselected, however that happens, no drawn copy
// is selected on its own: nothing lists it, and no applied effect lands on it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "AIPath.h"
#include "document/Document.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::Document;
using kxhost::doc::kNoArt;

constexpr AIMatchingArtSpec kSelected{kAnyArt, kArtSelected, kArtSelected};
constexpr int32_t kSelection = kArtSelected | kArtFullySelected;

class DrawnArtSelection : public ::testing::Test {
 protected:
  ArtId newPath(int16_t paintOrder, ArtId prep) {
    ArtId made = kNoArt;
    EXPECT_EQ(d.newArt(kPathArt, paintOrder, prep, &made), kNoErr);
    EXPECT_EQ(d.setGeometry(made, {{{0, 0}, {0, 0}, {0, 0}, true}, {{1, 0}, {1, 0}, {1, 0}, true}}, false), kNoErr);
    return made;
  }
  // A plug-in object over a group of two paths, the top one selected (the
  // other one is locked, say), drawn as a shadow is: a copy of the group in
  // its result. The copy's group is then not fully selected, while the copy
  // of the selected path is.
  ArtId newDrawnObject(int16_t paintOrder, ArtId prep) {
    ArtId object = kNoArt, group = kNoArt;
    EXPECT_EQ(d.newArt(kPluginArt, paintOrder, prep, &object), kNoErr);
    EXPECT_EQ(d.newArt(kGroupArt, kPlaceInsideOnTop, d.node(object).edit, &group), kNoErr);
    newPath(kPlaceInsideOnTop, group);
    d.setUserAttr(newPath(kPlaceInsideOnTop, group), kArtSelected, kArtFullySelected);
    draw(object);
    return object;
  }
  // What a regeneration does: the result's copies of the edit art replaced.
  void draw(ArtId object) {
    const ArtId result = d.node(object).result;
    while (d.node(result).first != kNoArt) ASSERT_EQ(d.disposeArt(d.node(result).first), kNoErr);
    ArtId copy = kNoArt;
    ASSERT_EQ(d.duplicateArt(d.node(d.node(object).edit).first, kPlaceInsideOnTop, result, &copy), kNoErr);
    d.undo().commit();
  }
  // The copy of the selected path in the object's result.
  ArtId drawnCopy(ArtId object) const { return d.node(d.node(d.node(object).result).first).first; }

  Document d;
};

struct Deselecting {
  const char* name;
  std::function<void(Document&, ArtId object)> deselect;
};

class SourceDeselected : public DrawnArtSelection, public ::testing::WithParamInterface<Deselecting> {};

TEST_P(SourceDeselected, LeavesNoDrawnCopySelected) {
  const ArtId object = newDrawnObject(kPlaceAboveAll, kNoArt);
  const ArtId copy = drawnCopy(object);
  ASSERT_EQ(d.userAttr(copy) & kSelection, kSelection) << "drawn from the selection, shown with it";
  ASSERT_EQ(d.liveEffectTargets().front(), object) << "an effect applied now lands on the object";

  GetParam().deselect(d, object);
  EXPECT_TRUE(d.matching(&kSelected, 1).empty());
  EXPECT_TRUE(d.liveEffectTargets().empty()) << "an effect applied now lands nowhere";
  for (ArtId drawn : d.subtree(d.node(object).result))
    EXPECT_EQ(d.userAttr(drawn) & kSelection, 0) << "drawn art " << drawn;
  EXPECT_TRUE(d.node(copy).props->attributes & kArtSelected) << "the selection touches no drawn art";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SourceDeselected,
    ::testing::Values(Deselecting{"SelectNone", [](Document& d, ArtId) { d.deselectAll(); }},
                      Deselecting{"TheObject", [](Document& d, ArtId object) { d.setUserAttr(object, kArtSelected, 0); }},
                      Deselecting{"TheLayer",
                                  [](Document& d, ArtId) {
                                    for (ArtId layer : d.layers()) d.setUserAttr(layer, kArtSelected, 0);
                                  }},
                      Deselecting{"TheSourcePath",
                                  [](Document& d, ArtId object) {
                                    const ArtId group = d.node(d.node(object).edit).first;
                                    d.setUserAttr(d.node(group).first, kArtSelected, 0);
                                  }}),
    [](const ::testing::TestParamInfo<Deselecting>& info) { return info.param.name; });

TEST_F(DrawnArtSelection, AnEffectGoesToTheNewSelectionAlone) {
  const ArtId object = newDrawnObject(kPlaceAboveAll, kNoArt);
  d.deselectAll();
  const ArtId other = newPath(kPlaceAboveAll, kNoArt);
  d.setUserAttr(other, kArtSelected, kArtFullySelected);
  EXPECT_EQ(d.liveEffectTargets(), std::vector<ArtId>{other});
  EXPECT_EQ(d.userAttr(drawnCopy(object)) & kSelection, 0);
}

// An object drawn inside another one's edit art is copied, result and all,
// into the outer object's result: its copies there show nothing once the
// outer object is deselected, though the inner copy's own source is selected.
TEST_F(DrawnArtSelection, CopiesDrawnInsideDrawnArtFollowTheOutermostObject) {
  ArtId outer = kNoArt;
  ASSERT_EQ(d.newArt(kPluginArt, kPlaceAboveAll, kNoArt, &outer), kNoErr);
  const ArtId inner = newDrawnObject(kPlaceInsideOnTop, d.node(outer).edit);
  draw(outer);
  const ArtId innerCopy = d.node(d.node(outer).result).first;
  ASSERT_EQ(d.node(innerCopy).kind, kPluginArt);
  ASSERT_EQ(d.userAttr(drawnCopy(innerCopy)) & kArtSelected, kArtSelected);

  d.deselectAll();
  EXPECT_EQ(d.userAttr(drawnCopy(innerCopy)) & kSelection, 0);
  EXPECT_EQ(d.userAttr(innerCopy) & kSelection, 0);
  EXPECT_EQ(d.userAttr(drawnCopy(inner)) & kSelection, 0);
  EXPECT_TRUE(d.liveEffectTargets().empty());
}

}  // namespace

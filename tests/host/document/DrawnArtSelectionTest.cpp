// Art a plug-in object draws is copied with its source's selection and keeps
// those bits until it is drawn again; it shows them only while the object is
// selected. Once the source is deselected, however that happens, no drawn copy
// is selected on its own: nothing lists it, and no applied effect lands on it.
#include <ostream>
#include <vector>

#include "DocumentFixture.h"

namespace {

using kxhost::doc::ArtId;

constexpr int32_t kSelection = kArtSelected | kArtFullySelected;

class DrawnArtSelection : public DocumentTest {
 protected:
  ArtId id(AIArtHandle a) { return document.resolve(a); }
  AIArtHandle editOf(AIArtHandle object) { return document.handle(document.node(id(object)).edit); }
  AIArtHandle resultOf(AIArtHandle object) { return document.handle(document.node(id(object)).result); }

  // A plug-in object over a group of two paths, the top one selected (the
  // other one is locked, say), drawn as a shadow is: a copy of the group in
  // its result. The copy's group is then not fully selected, while the copy
  // of the selected path is.
  AIArtHandle newDrawnObject(int16_t paintOrder = kPlaceAboveAll, AIArtHandle prep = nullptr) {
    AIArtHandle object = nullptr;
    EXPECT_EQ(art.NewArt(kPluginArt, paintOrder, prep, &object), kNoErr);
    AIArtHandle group = newGroup(kPlaceInsideOnTop, editOf(object));
    newRect(0, 0, 1, 1, kPlaceInsideOnTop, group);
    EXPECT_EQ(art.SetArtUserAttr(newRect(0, 0, 1, 1, kPlaceInsideOnTop, group), kArtSelected, kArtFullySelected),
              kNoErr);
    draw(object);
    return object;
  }
  // What a regeneration does: the result's copies of the edit art replaced.
  void draw(AIArtHandle object) {
    for (AIArtHandle old : children(resultOf(object))) ASSERT_EQ(art.DisposeArt(old), kNoErr);
    AIArtHandle copy = nullptr;
    ASSERT_EQ(art.DuplicateArt(children(editOf(object)).at(0), kPlaceInsideOnTop, resultOf(object), &copy), kNoErr);
  }
  // The copy of the selected path in the object's result.
  AIArtHandle drawnCopy(AIArtHandle object) { return children(children(resultOf(object)).at(0)).at(0); }
};

class SourceDeselected;

// A way the source loses its selection.
struct Deselecting {
  const char* name;
  void (SourceDeselected::*deselect)(AIArtHandle object);
};

void PrintTo(const Deselecting& way, std::ostream* os) { *os << way.name; }

class SourceDeselected : public DrawnArtSelection, public ::testing::WithParamInterface<Deselecting> {
 public:
  void selectNone(AIArtHandle) { document.deselectAll(); }
  void theObject(AIArtHandle object) { deselect(object); }
  void theLayer(AIArtHandle) { deselect(layerGroup()); }
  void theSourcePath(AIArtHandle object) { deselect(children(children(editOf(object)).at(0)).at(0)); }

 private:
  void deselect(AIArtHandle a) { ASSERT_EQ(art.SetArtUserAttr(a, kArtSelected, 0), kNoErr); }
};

TEST_P(SourceDeselected, LeavesNoDrawnCopySelected) {
  AIArtHandle object = newDrawnObject();
  AIArtHandle copy = drawnCopy(object);
  ASSERT_EQ(attrs(copy) & kSelection, kSelection) << "drawn from the selection, shown with it";
  ASSERT_EQ(document.liveEffectTargets().at(0), id(object)) << "an effect applied now lands on the object";

  (this->*GetParam().deselect)(object);
  EXPECT_TRUE(selectedArt().empty());
  EXPECT_TRUE(document.liveEffectTargets().empty()) << "an effect applied now lands nowhere";
  for (ArtId drawn : document.subtree(id(resultOf(object))))
    EXPECT_EQ(document.userAttr(drawn) & kSelection, 0) << "drawn art " << drawn;
  EXPECT_TRUE(document.node(id(copy)).props->attributes & kArtSelected) << "the selection touches no drawn art";
}

INSTANTIATE_TEST_SUITE_P(Ways, SourceDeselected,
                         ::testing::Values(Deselecting{"SelectNone", &SourceDeselected::selectNone},
                                           Deselecting{"TheObject", &SourceDeselected::theObject},
                                           Deselecting{"TheLayer", &SourceDeselected::theLayer},
                                           Deselecting{"TheSourcePath", &SourceDeselected::theSourcePath}),
                         [](const ::testing::TestParamInfo<Deselecting>& info) { return info.param.name; });

TEST_F(DrawnArtSelection, AnEffectGoesToTheNewSelectionAlone) {
  AIArtHandle object = newDrawnObject();
  document.deselectAll();
  AIArtHandle other = newRect(0, 0, 1, 1, kPlaceAboveAll);
  ASSERT_EQ(art.SetArtUserAttr(other, kArtSelected, kArtFullySelected), kNoErr);
  EXPECT_EQ(document.liveEffectTargets(), std::vector<ArtId>{id(other)});
  EXPECT_EQ(attrs(drawnCopy(object)) & kSelection, 0);
}

// An object drawn inside another one's edit art is copied, result and all,
// into the outer object's result: its copies there show nothing once the
// outer object is deselected, though the inner copy's own source is selected.
TEST_F(DrawnArtSelection, CopiesDrawnInsideDrawnArtFollowTheOutermostObject) {
  AIArtHandle outer = nullptr;
  ASSERT_EQ(art.NewArt(kPluginArt, kPlaceAboveAll, nullptr, &outer), kNoErr);
  AIArtHandle inner = newDrawnObject(kPlaceInsideOnTop, editOf(outer));
  draw(outer);
  AIArtHandle innerCopy = children(resultOf(outer)).at(0);
  ASSERT_EQ(attrs(drawnCopy(innerCopy)) & kArtSelected, kArtSelected);

  document.deselectAll();
  EXPECT_EQ(attrs(drawnCopy(innerCopy)) & kSelection, 0);
  EXPECT_EQ(attrs(innerCopy) & kSelection, 0);
  EXPECT_EQ(attrs(drawnCopy(inner)) & kSelection, 0);
  EXPECT_TRUE(document.liveEffectTargets().empty());
}

}  // namespace

// Symbol path objects regenerated through the stand-in host: at once after
// apply, only while selected, after a change of a symbol they use (hidden and
// locked ones too), one group per path with every copy inside it, and no
// temporary art, entry reference or block left behind by a failure.
#include "SymbolChanges.h"
#include "SymbolPathDocument.h"
#include "core/LiveObjectData.h"
#include "document/Symbols.h"
#include "livegroups/common/WorkBound.h"
#include "symbolpath/MetaBrushLiveObjects.h"
#include "symbolpath/MetaBrushPGHandlers.h"
#include "symbolpath/MetaBrushRegeneration.h"
#include "symbolpath/MetaBrushSymbols.h"

namespace {

class Regeneration : public SymbolPathDocument {
 protected:
  void SetUp() override {
    SymbolPathDocument::SetUp();
    gSymbolCount_Mbr = 0;
    // These two fields must be set after the base SetUp, which assigns the defaults to the whole
    // record and would overwrite them.
    gMbrGpp->adjustTerminal = 0;
    gMbrGpp->reProRandom_f = 1;
  }
  AIArtHandle square(AIReal left, AIReal bottom, AIReal side = 10) {
    return newPath({corner(left, bottom), corner(left + side, bottom), corner(left + side, bottom + side),
                    corner(left, bottom + side)},
                   true);
  }
  // The art is disposed once the symbol exists, so the layer holds only what a test puts there;
  // the checks that layerArt() is exactly the one object depend on it.
  AISymbolHandle defineSymbol(AIArtHandle art, const std::string& name) {
    AISymbolHandle s = nullptr;
    EXPECT_EQ(kxhost::doc::defineSymbol(document(), document().resolve(art), name, &s), kNoErr);
    EXPECT_EQ(sAIArt->DisposeArt(art), kNoErr);
    return s;
  }
  // The ASSERT returns from this helper only; a caller carries on after a failure here.
  static void select(AIArtHandle art, bool on = true) {
    ASSERT_EQ(sAIArt->SetArtUserAttr(art, kArtSelected, on ? kArtSelected : 0), kNoErr);
  }
  static std::vector<AIArtHandle> children(AIArtHandle container) {
    std::vector<AIArtHandle> out;
    AIArtHandle child = nullptr;
    for (sAIArt->GetArtFirstChild(container, &child); child; sAIArt->GetArtSibling(child, &child)) out.push_back(child);
    return out;
  }
  static AIArtHandle editArt(AIArtHandle object) {
    AIArtHandle edit = nullptr;
    EXPECT_EQ(sAIPluginGroup->GetPluginArtEditArt(object, &edit), kNoErr);
    return edit;
  }
  static AIArtHandle resultArt(AIArtHandle object) {
    AIArtHandle result = nullptr;
    EXPECT_EQ(sAIPluginGroup->GetPluginArtResultArt(object, &result), kNoErr);
    return result;
  }
  std::vector<AIArtHandle> layerArt() { return children(document().handle(document().currentLayer())); }
  // The read starts from the defaults, so a failed read still gives defined values. The global
  // object index is set first and stays at kPGSymbolPath afterwards.
  MetaBrushPGParams storedRecord(AIArtHandle object) {
    MetaBrushPGParams rec = kMetaBrushPGDefaults;
    g->pgObjectIndex = kPGSymbolPath;
    EXPECT_EQ(getPluginArtData(object, &rec, 0), kNoErr);
    return rec;
  }
  // The chosen symbols applied to art, as the panel's Apply does, and the
  // host's idle time after it; the new object.
  AIArtHandle applyTo(AIArtHandle art, const std::vector<AISymbolHandle>& symbols, AIErr regeneration = kNoErr) {
    document().resources().selectedSymbols = symbols;
    // Each earlier object on the layer is deselected first, so that the chosen art is the whole
    // selection when applyMetaBrush runs. A test that needs an earlier object selected must select
    // it again.
    for (AIArtHandle each : layerArt()) select(each, false);
    select(art);
    EXPECT_EQ(getSelectedSymbolPattern(), kNoErr);
    EXPECT_EQ(applyMetaBrush(), kNoErr);
    // Regeneration happens in the idle time, not in applyMetaBrush, so an expected failure is
    // passed in as regeneration and compared here while the apply itself must still succeed.
    EXPECT_EQ(plugin.host.idle(), regeneration);
    for (AIArtHandle each : layerArt()) {
      AIArtHandle edit = nullptr;
      // The new object is recognised by its edit group holding exactly the art passed in. Art that
      // is not plugin art fails the call and is skipped.
      if (sAIPluginGroup->GetPluginArtEditArt(each, &edit) == kNoErr && children(edit) == std::vector<AIArtHandle>{art})
        return each;
    }
    ADD_FAILURE() << "no object holds the art";
    return nullptr;
  }
  // A straight path 95 long: nine copies of a 10-wide symbol, 11 wide with
  // its stroke.
  AIArtHandle line(AIReal v, AIArtHandle into = nullptr) { return newPath({corner(0, v), corner(95, v)}, false, into); }
};

TEST_F(Regeneration, ANewObjectIsSelectedAndRegeneratesAtOnceWithoutASecondUpdate) {
  const AISymbolHandle s = defineSymbol(square(0, 0), "S");
  // Counted after the symbol is defined and before the apply, so that the comparison at the end
  // shows only what applying and regenerating left behind.
  const size_t references = plugin.host.dictionaries().liveCount();
  AIArtHandle object = applyTo(line(0), {s});
  ASSERT_TRUE(object);
  int32_t attr = 0;
  ASSERT_EQ(sAIArt->GetArtUserAttr(object, kArtSelected, &attr), kNoErr);
  EXPECT_TRUE(attr & kArtSelected) << "the source stayed selected through the lock and unlock";
  const std::vector<AIArtHandle> result = children(resultArt(object));
  ASSERT_EQ(result.size(), 2u) << "the path's copies above the path copy";
  EXPECT_EQ(children(result[0]).size(), 9u);
  EXPECT_EQ(children(result[1]).size(), 1u);
  EXPECT_EQ(storedRecord(object).arrangedCount, 9);
  EXPECT_TRUE(document().takeMarkedForUpdate().empty()) << "storing the count asks for no second update";
  EXPECT_EQ(layerArt(), std::vector<AIArtHandle>{object}) << "no temporary symbol group stays";
  EXPECT_EQ(plugin.host.dictionaries().liveCount(), references);

  // The same seed again gives the same copies: an update of an unchanged object.
  AIRealRect before{}, after{};
  // Bounds are compared instead of handles, because the object is still selected and an update may
  // rebuild its result with new art.
  ASSERT_EQ(sAIArt->GetArtBounds(resultArt(object), &before), kNoErr);
  AIPluginGroupMessage message{};
  message.art = object;
  ASSERT_EQ(goUpdate_Mbr(&message), kNoErr);
  ASSERT_EQ(sAIArt->GetArtBounds(resultArt(object), &after), kNoErr);
  EXPECT_EQ(before.left, after.left);
  EXPECT_EQ(before.right, after.right);
}

TEST_F(Regeneration, AnUnselectedObjectKeepsItsResultOnUpdate) {
  const AISymbolHandle s = defineSymbol(square(0, 0), "S");
  AIArtHandle object = applyTo(line(0), {s});
  // applyTo leaves the object selected with a result already built. Deselecting it here is what
  // should make the update keep that result, shown by the same child handles before and after.
  select(object, false);
  const std::vector<AIArtHandle> result = children(resultArt(object));
  AIPluginGroupMessage message{};
  message.art = object;
  ASSERT_EQ(goUpdate_Mbr(&message), kNoErr);
  EXPECT_EQ(children(resultArt(object)), result);
}

TEST_F(Regeneration, ASymbolChangeRegeneratesHiddenAndLockedUsersAndNoOther) {
  const AISymbolHandle used = defineSymbol(square(0, 0), "Used");
  const AISymbolHandle other = defineSymbol(square(0, 0), "Other");
  AIArtHandle user = applyTo(line(0), {used});
  AIArtHandle bystander = applyTo(line(50), {other});
  ASSERT_EQ(sAIArt->SetArtUserAttr(user, kArtHidden | kArtLocked, kArtHidden | kArtLocked), kNoErr);
  // The second applyTo already deselected the first object; the bystander is still selected and
  // would regenerate for that reason alone. The idle call then works off pending updates before
  // the handles are noted, so later differences come from the symbol change.
  select(bystander, false);
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  const std::vector<AIArtHandle> userResult = children(resultArt(user));
  const std::vector<AIArtHandle> bystanderResult = children(resultArt(bystander));

  AIArtHandle wider = square(0, 0, 20);  // 20 wide: five copies on 95
  ASSERT_EQ(kxhost::changeSymbolArt(plugin.host, used, document().resolve(wider)), kNoErr);
  ASSERT_EQ(plugin.host.idle(), kNoErr);
  const std::vector<AIArtHandle> regenerated = children(resultArt(user));
  ASSERT_EQ(regenerated.size(), 2u);
  EXPECT_NE(regenerated, userResult);
  // With the same stroke the symbol is 21 wide: 95 / 21 is about 4.5 and gives five copies, where
  // 95 / 11, about 8.6, gave nine.
  EXPECT_EQ(children(regenerated[0]).size(), 5u);
  EXPECT_EQ(children(resultArt(bystander)), bystanderResult);
}

TEST_F(Regeneration, EachPathHasItsGroupAndAFailedPathTakesAllItsCopiesAway) {
  const AISymbolHandle s = defineSymbol(square(0, 0), "S");
  AIArtHandle source = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &source), kNoErr);
  line(0, source);
  line(50, source);
  AIArtHandle object = applyTo(source, {s});
  std::vector<AIArtHandle> result = children(resultArt(object));
  ASSERT_EQ(result.size(), 3u) << "two path groups above the path copies";
  EXPECT_EQ(children(result[0]).size(), 9u);
  EXPECT_EQ(children(result[1]).size(), 9u);
  // Two paths were arranged, so the stored count is -1 although each has nine copies. Once one
  // path fails below, a single path is left and its own count, 9, is stored.
  EXPECT_EQ(storedRecord(object).arrangedCount, -1);

  // Duplicates: the source, the path copies, the first path's nine copies;
  // the second path's second copy fails.
  plugin.host.failures().add("DuplicateArt", kOutOfMemoryErr, 12);
  AIPluginGroupMessage message{};
  message.art = object;
  // One path's failure does not fail the update: it answers kNoErr and keeps the group of the path
  // that succeeded.
  ASSERT_EQ(goUpdate_Mbr(&message), kNoErr);
  result = children(resultArt(object));
  // What remains is the first path's group and the path copies. The copy already made for the
  // second path has to go too, or it would stand as a third child.
  ASSERT_EQ(result.size(), 2u) << "no copy of the failed path is left beside the groups";
  EXPECT_EQ(children(result[0]).size(), 9u);
  EXPECT_EQ(storedRecord(object).arrangedCount, 9);
}

TEST_F(Regeneration, AFailureWhileMeasuringLeavesNoTemporaryArtNorReference) {
  const AISymbolHandle s = defineSymbol(square(0, 0), "S");
  AIArtHandle object = applyTo(line(0), {s});
  // Taken once the object exists, so its own references are part of the count and only those left
  // by the failed update would show.
  const size_t references = plugin.host.dictionaries().liveCount();
  const MetaBrushPGParams stored = storedRecord(object);
  plugin.host.failures().add("GetPathLength", kOutOfMemoryErr);
  // Called directly, since goUpdate_Mbr may answer kNoErr for a failed path and the error itself
  // is wanted here.
  EXPECT_EQ(updateMetaBrush(object, nullptr), kOutOfMemoryErr);
  EXPECT_EQ(layerArt(), std::vector<AIArtHandle>{object}) << "the symbols' group went";
  // The global must be null as well as the group gone, or a later run could reach disposed art
  // through it.
  EXPECT_EQ(gSymbolArtGroup, nullptr);
  EXPECT_EQ(plugin.host.dictionaries().liveCount(), references);
  EXPECT_EQ(storedRecord(object).arrangedCount, stored.arrangedCount);
  EXPECT_EQ(children(editArt(object)).size(), 1u) << "the converted duplicate went";
}

TEST_F(Regeneration, PassingTheWorkBoundMakesNothingAndAnswersOutOfMemory) {
  // An expanded symbol of 32,000 anchors, 400 copies: 12,800,000 anchors.
  std::vector<AIPathSegment> zigzag;
  // Even anchors lie at 0 and odd ones at 10, and the height climbs to 31999 / 3200, just under
  // 10, so the symbol is heavy in anchors but still fits a box of 10 by 10.
  for (int i = 0; i < 32000; ++i) zigzag.push_back(corner(AIReal(i % 2 ? 10 : 0), AIReal(i) / 3200));
  AIArtHandle art = nullptr;
  ASSERT_EQ(sAIArt->NewArt(kGroupArt, kPlaceAboveAll, nullptr, &art), kNoErr);
  newPath(zigzag, false, art);
  const AISymbolHandle s = defineSymbol(art, "Heavy");
  gMbrGpp->expandedSymbol_f = 1;
  // The object is still created, with the path in its edit group, or applyTo would not find it;
  // only its regeneration in the idle time fails.
  AIArtHandle object = applyTo(newPath({corner(0, 0), corner(3995, 0)}, false), {s}, kOutOfMemoryErr);
  EXPECT_EQ(updateMetaBrush(object, nullptr), kOutOfMemoryErr);
  EXPECT_TRUE(children(resultArt(object)).empty());
  EXPECT_EQ(layerArt(), std::vector<AIArtHandle>{object});
}

}  // namespace
